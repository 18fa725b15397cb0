#include "objects/hosting/PluginLoader.h"

#include "core/Options.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Text.h"

#include <QDir>
#include <QJsonObject>
#include <QPluginLoader>
#include <QVBoxLayout>
#include <QWidget>

namespace orvandel {

namespace {

constexpr std::string_view suffix = ".ocx";

std::string_view baseNameOf(std::string_view file)
{
    return endsWithNoCase(file, suffix) ? file.substr(0, file.size() - suffix.size()) : file;
}

/// Holds a control and its face, and is a host that has nothing to offer it but the way to its help page.
class PluginPreview final : public QWidget, private PluginHost {
public:
    PluginPreview(PluginLoader& loader, std::string_view classWord, const ProgramFolder& folder)
        : m_folder(folder)
        , m_control(loader.create(classWord, *this))
        , m_face(acrossModules([this] { return m_control->createFace(); }))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(m_face.get());
    }

    /// The control's default size on a panel of the usual size.
    QSize sizeHint() const override { return m_size; }

private:
    std::string macValues(std::string_view name) override
    {
        return equalsNoCase(name, "APATH") ? m_folder.path() + '/' : std::string(name);
    }
    void QueueFront(std::string_view) override {}
    void LogError(std::string_view) override {}
    int getControlNum() override { return 0; }
    ObjectInfo getControls(int) override { return {}; }
    void Load_Obj_Edit() override {}
    void runControlCode() override {}

    const ProgramFolder& m_folder;
    std::unique_ptr<PluginControl> m_control;
    std::unique_ptr<QWidget> m_face;
    QSize m_size = acrossModules(
        [this] { return QSize(m_control->defaultWidth() * 11, m_control->defaultHeight() * 6); });
};

} // namespace

PluginLoader::PluginLoader(const Needs& needs)
    : m_needs(needs)
{
}

std::vector<std::string> PluginLoader::files() const
{
    std::vector<std::string> names;
    for (const QString& name : QDir(toQPath(m_needs.folder.controls())).entryList({"*.ocx"}, QDir::Files))
        names.push_back(fromQPath(name));
    return names;
}

bool PluginLoader::permit(std::string_view question)
{
    if (!isPermitted())
        m_needs.security.ctlSecurityOK = m_needs.prompts.askPermission(question);
    return isPermitted();
}

std::unique_ptr<PluginControl> PluginLoader::create(std::string_view classWord, PluginHost& host)
{
    PluginFactory& factory = load(classWord);
    auto control = acrossModules([&] {
        return factory.create({host, m_needs.clock, m_needs.prompts, m_needs.shell});
    });
    if (!control)
        throw Error(concat(classWord, " made no control"));
    return control;
}

std::unique_ptr<QWidget> PluginLoader::preview(std::string_view fileName)
{
    return std::make_unique<PluginPreview>(*this, baseNameOf(fileName), m_needs.folder);
}

bool PluginLoader::isPermitted() const
{
    return !m_needs.security.mnuReqApp || m_needs.security.ctlSecurityOK;
}

// A module stays loaded until the program ends: Qt and exceptions in flight may still point into it.
PluginFactory& PluginLoader::load(std::string_view classWord) const
{
    if (!isPermitted())
        throw Error("The use of added controls was refused");
    const auto names = files();
    const auto file = std::ranges::find_if(
        names, [&](const auto& name) { return equalsNoCase(baseNameOf(name), classWord); });
    if (file == names.end())
        throw Error(concat("There is no ", classWord, suffix, " in the Controls folder"));

    QPluginLoader loader(toQPath(concat(m_needs.folder.controls(), '/', *file)));
    const auto refusal = [&](std::string_view reason) {
        return Error(concat(*file, " cannot be loaded: ", reason));
    };
    const QJsonObject metadata = loader.metaData();
    if (metadata.isEmpty())
        throw refusal(fromQPath(loader.errorString()));
    if (metadata["IID"].toString() != ORVANDEL_PLUGIN_IID)
        throw refusal("it is not a control for this version of the program");
    const auto className = concat(baseNameOf(*file), '.', baseNameOf(*file), "_obj");
    if (!equalsNoCase(fromQPath(metadata["MetaData"]["class"].toString()), className))
        throw refusal("it has no class " + className);

    auto* factory = qobject_cast<PluginFactory*>(loader.instance());
    if (!factory)
        throw refusal(fromQPath(loader.errorString()));
    return *factory;
}

} // namespace orvandel
