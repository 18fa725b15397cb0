#include "files/FieldReader.h"

#include "core/History.h"
#include "files/LegacyPlot.h"
#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "support/Files.h"

#include <gmock/gmock.h>

#include <fstream>

namespace orvandel {
namespace {

using namespace testing;
using namespace std::string_literals;

/// All that a reading gave, as text, or the failure.
std::vector<std::string> described(const PlotData& plot)
{
    std::vector<std::string> texts{plot.isWhole ? "whole" : "cut short",
                                   numberText(plot.dataStartTime.value_or(-1))};
    for (const auto& message : plot.messages)
        texts.push_back("MSG " + message);
    for (const Record& record : plot.records)
        texts.push_back(concat(record.datTag(), '|', record.datStamp(), '|', numberText(record.datTime()),
                               '|', record.datLine()));
    return texts;
}

std::vector<std::string> readSaved(const std::string& path, std::size_t blockSize)
{
    try {
        FieldReader file(path, {}, blockSize);
        if (file.next().text != "Ver 3.0")
            return {"no version"};
        const auto plot = readSavedPlot(file);
        auto texts = described(plot);
        texts.insert(texts.begin(), plot.instructions);
        return texts;
    } catch (const Error& error) {
        return {error.what()};
    }
}

std::vector<std::string> readLegacy(const std::string& path, std::size_t blockSize)
{
    try {
        FieldReader file(path, {}, blockSize);
        const std::string version(file.next().text);
        auto plot = readLegacyPlot(version, file);
        auto texts = described(plot);
        texts.insert(texts.end(), {plot.xLabel, plot.startTimeText});
        texts.insert(texts.end(), plot.drawLines.begin(), plot.drawLines.end());
        return texts;
    } catch (const Error&) {
        return {"failed"};
    }
}

// Quoted texts that hold commas and span lines, blanks around fields, all three kinds of line end, and a
// record with fields left empty.
const std::string savedPlot = "\"Ver 3.0\"\r\n"
                              "\"!TITL A, B\r\n!TMAX 120\"\r\n"
                              "\"@LINE 1,2,3,4,5 \"\n"
                              "\"MSG:one, two\"\r"
                              "STARTDATA:\r\n"
                              "#2004-01-15 13:45:00#\r\n"
                              "3\r\n"
                              "\"A0 \",\"01/15/2004 13:45:00.50\",.5,\"12\"\r\n"
                              " \"D  \" , ,  2 ,\"%01, \"x\"\"\n"
                              "\"A1 \",,3,\"^ACHN  1,3.50, 1 \"\r\n"
                              "\"\0\0\0\",,,\"\"\r\n"s;

const std::string legacyPlot = "\"Ver 1.50\"\r\n"
                               "\"mV\",1,41,2,0,1,\"Min\r\nutes\",0,100,0,30,\"12:00:00\"\r\n"
                               "5,9,1,2,3\r\n"
                               "0,0,0,0,0,0,1,1,1,4,5\r\n"
                               "0,#2004-01-15 13:45:00#,0,0,1,1,1,1,1\r\n"
                               "\"A0 \",\"\",1,\"7\"\r\n"
                               "\"A0 \",\"\",2,\"8, 9\"\r\n"
                               "\"   \",,,\"\"\r\n"
                               "1,\"@TEXT 1,2,3,1,Hi\",\"\"\r\n"
                               "A message, with a comma\r\n";

TEST(FieldReader, ReadsAPlotFileAlikeInBlocksOfAnySizeAndCutAnywhere)
{
    const TemporaryFolder folder;
    const auto path = folder.write("in.plt", "");
    // Without the wait for the disk that the folder's own writes make, for the many below.
    const auto put = [&](std::string_view content) { std::ofstream(path, std::ios::binary) << content; };
    const auto inOneBlock = [&](auto read, std::string_view content) {
        return read(path, content.size() + 1);
    };

    put(savedPlot);
    EXPECT_THAT(inOneBlock(readSaved, savedPlot),
                ElementsAre("!TITL A, B\r!TMAX 120\r@LINE 1,2,3,4,5\r", "whole",
                            numberText(dayCount(2004, 1, 15, 13, 45)), "MSG one, two",
                            "A0 |01/15/2004 13:45:00.50|0.5|12", "D  ||2|%01, \"x\"",
                            "A1 ||3|^ACHN  1,3.50, 1 "));
    put(legacyPlot);
    EXPECT_THAT(inOneBlock(readLegacy, legacyPlot),
                ElementsAre("whole", numberText(dayCount(2004, 1, 15, 13, 45)), "MSG A message, with a comma",
                            "A0 ||1|7", "A0 ||2|8, 9", "Min\r\nutes", "12:00:00", "@TEXT 1,2,3,1,Hi"));

    // Each block size meets the ends of fields at other places, and each cut puts the end of the file there.
    for (const auto& [content, read] : {std::pair{savedPlot, &readSaved}, {legacyPlot, &readLegacy}}) {
        put(content);
        const auto expected = inOneBlock(read, content);
        for (std::size_t blockSize = 1; blockSize <= content.size(); ++blockSize)
            EXPECT_EQ(read(path, blockSize), expected) << "blocks of " << blockSize;
        for (std::size_t length = 0; length < content.size(); ++length) {
            const auto cut = std::string_view(content).substr(0, length);
            put(cut);
            EXPECT_EQ(read(path, 1), inOneBlock(read, cut)) << "cut at " << length;
        }
    }
}

} // namespace
} // namespace orvandel
