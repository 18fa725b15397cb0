#include "platform/Text.h"
#include "platform/TextFile.h"
#include "support/Program.h"

#include <sys/stat.h>
#include <unistd.h>

namespace orvandel {
namespace {

using namespace testing;

/// Who a file belongs to, and its mode.
std::string ownerOf(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return "missing";
    return concat(std::to_string(status.st_uid), ':', std::to_string(status.st_gid), ' ',
                  std::to_string(status.st_mode & 07777));
}

TEST_F(Program, AWholeFileWrittenAgainKeepsItsOwnerGroupAndMode)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    folder.write("Macro/page.htm", "(TITLE)");
    const struct {
        std::string_view file, lines;
    } cases[] = {
        {"Data/run.plt", "!APDT OFF\r!SAVP run"},
        {"Data/page.htm", "!TMPL page.htm"},
        {"Data/SDat.txt", "!LIMD 1"},
    };
    for (const auto& [file, lines] : cases) {
        const auto path = folder.write(file, concat("old\r\n", std::string(2000, 'k'), "\r\nnew\r\n"));
        ASSERT_EQ(chown(path.c_str(), 1234, 2345), 0);
        ASSERT_EQ(chmod(path.c_str(), 0660), 0);
        const auto before = readFile(path);

        send(lines);
        EXPECT_NE(readFile(path), before) << lines;
        EXPECT_EQ(ownerOf(path), concat("1234:2345 ", std::to_string(0660))) << lines;
    }
    EXPECT_THAT(takeLog(), IsEmpty());
}

} // namespace
} // namespace orvandel
