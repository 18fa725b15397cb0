#include "app/Startup.h"

#include "app/Application.h"
#include "platform/TextFile.h"
#include "support/Program.h"

#include <QStandardPaths>

namespace orvandel {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string desktopFile(std::string_view name)
{
    const auto data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return readFile(concat(fromQPath(data), '/', name));
}

TEST_F(Program, TheCommandLineTakesThePlaceOfTheStartUpMacro)
{
    folder.write("Macro/startup.vqm", "INIT:\r!SEND start-up\rENDMAC");
    folder.write("Macro/demo.vqm", "INIT:\r!SEND demo\rENDMAC");
    const auto odd = elsewhere.write("(CR)!BELL(CR),[1].vqm", "INIT:\r!SEND odd\rENDMAC");
    const Exchange cases[] = {{"", "start-up"}, {"Demo.VQM", "demo"}, {odd, "odd"}, {"picture.jpg", ""}};
    for (const auto& [commandLine, reply] : cases) {
        form_run(app(), commandLine);
        settle();
        EXPECT_EQ(takeSent(), reply) << commandLine;
    }
    EXPECT_EQ(prompts.beeps, 0);
}

TEST_F(Program, APlotOnTheCommandLineIsOpened)
{
    send("!PLOT ON\r!TITL Kept\r1,2");
    app().files.plotFiles.SavePlot(folder / "Data/kept.txt.plt");
    restart();
    form_run(app(), folder / "Data/kept.txt.plt");
    settle();
    EXPECT_EQ(trim(*state().windowOptions.plotTitle), "Kept");
    EXPECT_EQ(state().history.DatPointer(), 2u);
}

TEST_F(Program, TheStoredStartUpMacroSurvivesTheAutomaticConnection)
{
    folder.write("Macro/mine.vqm", "INIT:\r!SEND %m0 %m1\rENDMAC");
    const auto stored = app().store.section();
    stored.save("startupmac", "mine.vqm");
    stored.save("startupparams", "1,2");
    stored.saveBool("AutoConnect", true);
    restart();
    send("!CONN OFF");

    form_run(app(), "");
    settle();
    EXPECT_EQ(takeSent(), "1 2");
    EXPECT_TRUE(state().plotOptions.mnuPlotData);
}

TEST_F(Program, TheWindowClosesOnlyWhileDisconnected)
{
    app().mainWindow.show();
    send("!PORT COM 4");
    EXPECT_FALSE(app().mainWindow.close());
    EXPECT_THAT(prompts.takeTexts(), ElementsAre("Please disconnect before closing"));

    send("!CONN OFF");
    EXPECT_TRUE(app().mainWindow.close());
    queue("!BELL");
    EXPECT_EQ(prompts.beeps, 0) << "the pump has stopped";
    restart();
    EXPECT_EQ(port.openedWith.port, "COM 4");
}

TEST_F(Program, ClosingHandlesWhatTheDeviceHasAlreadySent)
{
    app().mainWindow.show();
    send("!PLOT ON\r!TSMP OFF\r!SAVD ON\r!POBJ oAnalog.C=!BELL");
    for (int n = 1; n <= 2000; ++n)
        port.deliver(std::to_string(n) + '\r');
    app().link.disconnect();
    EXPECT_TRUE(app().mainWindow.close());
    EXPECT_THAT(folder.read("Data/SDat.txt"), testing::EndsWith(",2000\r\n"));
    EXPECT_EQ(prompts.beeps, 2000);
}

TEST_F(Program, FileTypesAreRegisteredOnceAndOnRequestAfterAMove)
{
    app().fileTypes.checkInstallation();
    app().fileTypes.checkInstallation();
    EXPECT_THAT(prompts.takeTexts(), IsEmpty());
    EXPECT_THAT(desktopFile("mime/packages/orvandel.xml"),
                testing::AllOf(HasSubstr("*.vqm"), HasSubstr("*.plt"), HasSubstr("Orvandel Plot File")));

    FileTypes moved("/opt/my \"$tools\" 100%/OrvandelV3", app().store.section(), shell, prompts);
    moved.checkInstallation();
    EXPECT_THAT(desktopFile("applications/orvandel.desktop"), HasSubstr(folder / "OrvandelV3"));
    prompts.answers = {Answer::Yes};
    moved.checkInstallation();
    moved.checkInstallation();
    EXPECT_EQ(prompts.takeTexts().size(), 2u) << "asked again after No, and not after Yes";
    EXPECT_THAT(desktopFile("applications/orvandel.desktop"),
                HasSubstr(R"(Exec="/opt/my \\"\\$tools\\" 100%%/OrvandelV3" %f)"));
}

} // namespace

} // namespace orvandel
