#include "interp/Passwords.h"

#include "core/Argument.h"

namespace orvandel {

namespace {

struct PasswordField {
    std::string_view instruction;
    /// What the first field must hold.
    std::string_view form;
    std::size_t index;
};

constexpr PasswordField passwordFields[] = {{"!PORT", "TCP", 3}, {"!FTPC", "", 5}};

/// The instruction may stand anywhere, as it does in a conditional. All that follows the password goes
/// with it, since a password with a comma would otherwise show its second half.
std::string maskedLine(std::string_view line)
{
    std::size_t shown = line.size();
    for (const auto& [instruction, form, index] : passwordFields) {
        auto start = findNoCase(line, instruction);
        for (; start < shown; start = findNoCase(line, instruction, start + 1)) {
            const Fields fields = ParseData(line.substr(start));
            if (fields.rest(index).empty())
                break;
            if (form.empty() || containsNoCase(fields[0], form))
                shown = std::min(shown, line.size() - fields.rest(index).size());
        }
    }
    return concat(line.substr(0, shown), shown < line.size() ? "****" : "");
}

} // namespace

std::string withoutPasswords(std::string_view lines)
{
    std::vector<std::string> masked;
    for (const auto line : split(lines, "\r"))
        masked.push_back(maskedLine(line));
    return join(masked, "\r");
}

} // namespace orvandel
