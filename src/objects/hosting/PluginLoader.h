#pragma once

#include "platform/Error.h"
#include "plugins/PluginInterface.h"

#include <vector>

namespace orvandel {

class ProgramFolder;
struct SecurityOptions;

/// Makes plug-in controls from the modules in the "Controls" folder. A name is only ever matched against that
/// folder's listing, and no code of a module runs before its metadata has been checked.
class PluginLoader {
public:
    struct Needs {
        const ProgramFolder& folder;
        SecurityOptions& security;
        Clock& clock;
        Prompts& prompts;
        Shell& shell;
    };

    explicit PluginLoader(const Needs& needs);

    /// The names of the modules, in order: "Vistrel.ocx".
    std::vector<std::string> files() const;

    /// Puts the security question, unless it is switched off or has had a Yes in this run. The two that
    /// follow fail while it stands unanswered.
    bool permit(std::string_view question);
    /// A control of the module whose file has this base name, in any case. Fails with the reason.
    std::unique_ptr<PluginControl> create(std::string_view classWord, PluginHost& host);
    /// The face of a control that is no plot object and reaches nothing, for one of files().
    std::unique_ptr<QWidget> preview(std::string_view fileName);

private:
    bool isPermitted() const;
    PluginFactory& load(std::string_view classWord) const;

    Needs m_needs;
};

/// Runs a step that calls into a plug-in, and fails with the program's own Error if the plug-in fails.
template <class Step>
decltype(auto) acrossModules(Step&& step)
{
    try {
        return step();
    } catch (const std::exception& failure) {
        throw Error(failure.what());
    }
}

} // namespace orvandel
