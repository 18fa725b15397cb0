#include "macroedit/MacroText.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

namespace orvandel {

using enum MacroSection;

TEST(MacroText, IsWrittenInSectionsAndReadBackUnchanged)
{
    MacroText text;
    text.header = "By me";
    text.sections[Reset] = "!BELL";
    text.sections[Init] = "!TITL a\r\n\r\n\r\n\r\n!GRID 2,2\r\n";
    text.sections[Timer] = "\r\n!SEND t";
    text.sections[User] = "MINE:\r\n!SEND m\r\nEndMac";
    const auto file = text.toFile();
    EXPECT_EQ(file, "By me\r\n"
                    "INIT:\r\n!TITL a\r\n\r\n\r\n\r\n!GRID 2,2\r\n\r\nENDMAC\r\n\r\n"
                    "TIMER:\r\n\r\n!SEND t\r\nENDMAC\r\n\r\n"
                    "RESET:\r\n!BELL\r\nENDMAC\r\n\r\n"
                    "MINE:\r\n!SEND m\r\nEndMac\r\n\r\n");

    const auto read = MacroText::fromFile(file);
    EXPECT_EQ(read.header, text.header);
    EXPECT_EQ(read.sections.items, text.sections.items);
}

TEST(MacroText, LabelsCountOnlyAtTheStartOfALineAndNoTextIsLost)
{
    const struct {
        std::string_view file, timer, user;
    } cases[] = {
        {"MYTIMER:\na\nENDMAC\n  timer:\nb\n endmac\n", "b", "MYTIMER:\r\na\r\nENDMAC"},
        {"TIMER:\r!SEND ENDMAC\r!SEND RESET:\rENDMAC", "!SEND ENDMAC\r\n!SEND RESET:", ""},
        {"TIMER:\na\nENDMAC\nTIMER:\na\nENDMAC", "a", "TIMER:\r\na\r\nENDMAC"},
        {"notes\nTIMER: 'why\na\nENDMAC 'done\nmore", " 'why\r\na", "notes\r\n 'done\r\nmore"},
        {"TIMER:\nENDMAC", "\r\n", ""},
        {"TIMER:ENDMAC z\nENDMAC", "\r\n", " z\r\nENDMAC"},
        {"ENDMAC timer:\nb\nENDMAC 'end", "b", "ENDMAC\r\n 'end"},
        {"MINE: !SEND m\nENDMAC 'mine", "", "MINE: !SEND m\r\nENDMAC 'mine"},
        {"", "", ""},
    };
    for (const auto& [file, timer, user] : cases) {
        for (const auto& text :
             {MacroText::fromFile(file), MacroText::fromFile(MacroText::fromFile(file).toFile())}) {
            EXPECT_EQ(text.header, std::nullopt) << file;
            EXPECT_EQ(text.sections[Timer], timer) << file;
            EXPECT_EQ(text.sections[User], user) << file;
        }
    }
    for (const auto* file : {"INIT:\nENDMAC\nRESET:\n!SEND ENDMAC", "TIMER:\nENDMAC RESET:"})
        EXPECT_THROW(MacroText::fromFile(file), Error) << file;
}

} // namespace orvandel
