#include "settings/UploadSettings.h"

#include "core/KeywordTable.h"

namespace orvandel {

namespace {

struct StoredField {
    Setting<std::string> UploadSettings::*setting;
    std::string_view name;
    std::string_view fallback = {};
};

constexpr StoredField plainFields[] = {
    {&UploadSettings::txtFTPServer, "FTPSERVER"}, {&UploadSettings::txtFTPPort, "FTPPORT", "21"},
    {&UploadSettings::txtFTPDir, "FTPDIR"},       {&UploadSettings::txtFTPProxy, "FTPPROXY"},
    {&UploadSettings::txtFTPUserName, "FTPUSER"},
};

} // namespace

UploadSettings::UploadSettings(SettingsStore& store, SavedPasswords& passwords)
    : m_stored(store.section())
    , m_passwords(passwords)
{
    for (const auto& field : plainFields)
        this->*field.setting = m_stored.get(field.name, field.fallback);
    txtFTPPassword = m_passwords.load("FTPPASS");
}

void UploadSettings::cmdFTPSet_Click()
{
    for (const auto& field : plainFields)
        m_stored.save(field.name, *(this->*field.setting));
    m_passwords.save("FTPPASS", *txtFTPPassword, "upload password");
}

void UploadSettings::addInstructions(InstructionTable& table)
{
    table.add("FTPC", [this](Argument a) {
        const Fields fields = a.fields();
        std::size_t index = 0;
        for (auto* setting :
             {&txtFTPServer, &txtFTPPort, &txtFTPDir, &txtFTPProxy, &txtFTPUserName, &txtFTPPassword}) {
            if (const auto field = trim(fields[index++]); !field.empty())
                *setting = std::string(field);
        }
    });
}

} // namespace orvandel
