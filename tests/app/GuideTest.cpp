// Keeps the user's documents and the demo true. Help/guide.css describes the markup that is read here.

#include "app/Application.h"
#include "app/Startup.h"
#include "objects/ObjectKind.h"
#include "platform/Number.h"
#include "platform/TextFile.h"
#include "plot/Drawings.h"
#include "plot/Pages.h"
#include "plot/Plot.h"
#include "support/Program.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QRegularExpression>
#include <QTimer>

#include <set>

namespace orvandel {

namespace {

using testing::IsEmpty;

std::vector<std::string> guidePages()
{
    std::vector<std::string> pages{"guide.htm", "samples.htm", "qvx_dist_notes.htm"};
    for (const QString& name : QDir(toQPath(builtProgramFolder() + "/Help")).entryList({"*.htm"}))
        pages.push_back("Help/" + fromQPath(name));
    return pages;
}

/// For each match of `pattern` in a page, the plain text of its groups.
std::vector<std::vector<std::string>> findInPage(std::string_view page, const QString& pattern)
{
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    std::vector<std::vector<std::string>> found;
    for (const auto& match :
         expression.globalMatch(toQString(readFile(concat(builtProgramFolder(), '/', page))))) {
        auto& groups = found.emplace_back();
        for (int group = 1; group <= expression.captureCount(); ++group) {
            groups.push_back(toBytes(
                match.captured(group).replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&")));
        }
    }
    return found;
}

class ShippedProgram : public Program {
protected:
    ShippedProgram()
    {
        for (const auto* name : {"Macro", "Media", "Controls"})
            folder.ship(name);
    }

    /// What the log list and the error log have been told.
    std::vector<std::string> reports()
    {
        auto entries = takeLog();
        if (const auto errorLog = folder.read("log.txt"); contains(errorLog, ">>>"))
            entries.push_back(errorLog);
        return entries;
    }

    double valueOf(std::string_view name) { return toNumber(replyTo(concat("!READ ", name))); }
};

class GuidePage : public ShippedProgram, public testing::WithParamInterface<std::string> {
protected:
    /// Runs the lines in a fresh program that is plotting, for a user who agrees to everything.
    void run(const std::string& lines)
    {
        restart();
        prompts.answers.assign(3, Answer::Yes);
        QTimer user;
        user.callOnTimeout([] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        user.start(10);

        send("!PLOT ON");
        send(replaceAll(lines, "\n", "\r"));
    }
};

TEST_P(GuidePage, ExamplesRunWithoutAReportAndGiveTheResultsShown)
{
    for (const auto& file : findInPage(GetParam(), R"re(<pre class="file" title="(.*?)">(.*?)</pre>)re"))
        folder.write(file[0], file[1]);

    for (const auto& example :
         findInPage(GetParam(), R"re(<pre class="run">(.*?)</pre>(?:<samp class="(\w+)">(.*?)</samp>)?)re")) {
        const auto& [lines, resultKind, result] = std::tie(example[0], example[1], example[2]);
        SCOPED_TRACE(lines);
        run(lines);
        if (!resultKind.empty()) {
            EXPECT_EQ(resultKind == "sent" ? takeSent() : trim(*state().windowOptions.txtUserStatus), result);
        }

        // Long enough for the timers that an example starts.
        wait(1s);
        if (lines.starts_with("!DBUG") || lines.starts_with("!DUMP"))
            takeLog();
        EXPECT_THAT(reports(), IsEmpty());
        for (const MessageBox& box : std::exchange(prompts.boxes, {}))
            EXPECT_NE(box.buttons, MessageBox::Buttons::Ok) << box.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Guide, GuidePage, testing::ValuesIn(guidePages()),
                         [](const auto& page) { return std::string(before(fileNameOf(page.param), '.')); });

TEST(Guide, LinksLeadToShippedFilesAndTheirSections)
{
    for (const auto& page : guidePages()) {
        for (const auto& link : findInPage(page, R"re((?:href|src)="([^"#]*)#?(.*?)")re")) {
            const auto target = link[0].empty() ? page : concat(folderOf(page), link[0]);
            ASSERT_TRUE(isRegularFile(concat(builtProgramFolder(), '/', target))) << page << ": " << link[0];
            EXPECT_TRUE(link[1].empty() || !findInPage(target, toQString("id=\"" + link[1] + '"')).empty())
                << page << ": " << link[1];
        }
    }
}

TEST_F(Program, TheGuideDocumentsEveryKeywordValueNameAndObjectKind)
{
    std::set<std::string> documented;
    for (const auto& page : guidePages()) {
        for (const auto& term : findInPage(page, "<dfn>(.*?)</dfn>"))
            documented.insert(term[0]);
    }

    std::vector<std::string> missing;
    const auto expectAll = [&](const auto& table, std::string_view opening, std::string_view closing = {}) {
        for (const auto& word : table.keywords()) {
            if (const auto term = concat(opening, word, closing); !documented.contains(term))
                missing.push_back(term);
        }
    };
    expectAll(state().instructions, "!");
    expectAll(state().drawingKeywords, "~");
    expectAll(app().plot.drawings().keywords, "~");
    expectAll(state().values, "(", ")");
    for (const KindTraits& kind : builtInKinds()) {
        if (!documented.contains(std::string(kind.word)))
            missing.emplace_back(kind.word);
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(ShippedProgram, TheDemoPlotsOnPastTheEndOfItsAxisAndItsHistory)
{
    app().link.disconnect();
    form_run(app(), "demo.vqm");
    wait(75s);

    EXPECT_THAT(reports(), IsEmpty());
    EXPECT_THAT(prompts.takeTexts(), IsEmpty());
    EXPECT_GT(*state().ranges.TMIN, 40);
    EXPECT_GT(state().history.DatPointer(), 5000);

    // "New Plot" takes the variables away, and the timer runs on while the user is asked about the objects.
    queue("!NEWP");
    wait(8s);
    EXPECT_THAT(reports(), IsEmpty());
}

TEST_F(ShippedProgram, TheDemosLegendStandsClearOfItsSwatchesAndTheTopLineOnASmallWindow)
{
    // The plot of the demo in a window of 640 x 400, the whole of a screen of 1280 x 800 at a scale of 2.
    form_run(app(), "demo.vqm");
    settle();
    app().plot.resizePages({474, 214}, 2);
    const QImage page = app().plot.pages().PicData.image().copy();

    const QRgb paper = qRgb(255, 255, 255);
    const QRgb grid = page.pixel(page.width() / 2, page.height() / 2 - 1) == paper
                          ? page.pixel(page.width() / 2, page.height() / 2)
                          : page.pixel(page.width() / 2, page.height() / 2 - 1);
    const auto onRow = [&](int y, QRgb colour) {
        int count = 0;
        for (int x = 0; x < page.width(); ++x)
            count += page.pixel(x, y) == colour;
        return count;
    };
    int topLine = 0;
    while (topLine < page.height() && onRow(topLine, grid) < page.width() / 2)
        ++topLine;
    ASSERT_LT(topLine, page.height() / 2);

    // Above the top line, each swatch is a block of its own colour; all else that is not paper is text.
    // The colours are written blue first.
    const std::set<QRgb> swatchColours{qRgb(0xE8, 0x5B, 0x2A), qRgb(0xF0, 0xA8, 0x20), qRgb(0x18, 0xA0, 0x6E),
                                       qRgb(0x2A, 0x7A, 0xE8), qRgb(0x80, 0x80, 0x80)};
    std::vector<QRect> swatches;
    for (const QRgb colour : swatchColours) {
        QRect box;
        for (int y = 0; y < topLine; ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixel(x, y) == colour)
                    box |= QRect(x, y, 1, 1);
        ASSERT_FALSE(box.isEmpty()) << std::hex << colour;
        swatches.push_back(box);
    }
    const int left = std::ranges::min(swatches, {}, &QRect::left).left();
    int onSwatches = 0;
    int onTheLine = 0;
    for (int y = 0; y < topLine; ++y) {
        for (int x = left; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            if (pixel == paper || swatchColours.contains(pixel))
                continue;
            onSwatches += std::ranges::any_of(swatches, [&](const QRect& s) { return s.contains(x, y); });
            onTheLine += y >= topLine - 2;
        }
    }
    EXPECT_EQ(onSwatches, 0);
    EXPECT_EQ(onTheLine, 0);
}

TEST_F(ShippedProgram, TheDemosOvenFollowsItsControls)
{
    form_run(app(), "demo.vqm");
    settle();
    queue("!ECHO OFF\r!O Recipe=0\r!O Target=90");
    wait(10s);
    EXPECT_NEAR(valueOf("Oven"), 90, 4);
    EXPECT_EQ(valueOf("TargetValue"), 90);

    queue("!O Door.RUN");
    wait(500ms);
    EXPECT_LT(valueOf("Oven"), 80);

    queue("!O Heater=0\r!O Restart.RUN");
    wait(10s);
    EXPECT_NEAR(valueOf("Oven"), 20, 4);
    EXPECT_THAT(reports(), IsEmpty());
}

} // namespace

} // namespace orvandel
