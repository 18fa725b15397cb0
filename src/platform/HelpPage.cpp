#include "platform/HelpPage.h"

#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace orvandel {

void openHelpPage(Shell& shell, Prompts& prompts, const std::string& path, std::string_view name)
{
    const std::string text =
        concat(name, " could not be opened. You can open its file in a web browser:", lineEnd, path);
    const auto report = [&prompts, text] { prompts.show({.text = text, .icon = MessageBox::Icon::Warning}); };
    if (!shell.openDocument(path, report))
        report();
}

} // namespace orvandel
