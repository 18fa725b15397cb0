#include "interp/LineCheck.h"

#include "core/Options.h"
#include "core/Reports.h"
#include "interp/Passwords.h"
#include "platform/Text.h"

namespace orvandel {

namespace {

bool isBraced(std::string_view line)
{
    return line.starts_with('{') && line.ends_with('}');
}

std::string_view insideBraces(std::string_view line)
{
    return line.substr(1, line.size() - 2);
}

} // namespace

LineCheck::LineCheck(const InputOptions& options, InputBuffer& rawdatain, Reports& reports)
    : m_options(options)
    , m_bracecheck(rawdatain.bracecheck)
    , m_reports(reports)
{
}

bool LineCheck::accepts(InputBuffer::Line& line)
{
    if (!m_options.mnuErrT)
        return true;
    const bool braced = isBraced(line.text);
    if (line.received) {
        m_bracecheck = m_bracecheck || braced;
        if (!(m_bracecheck ? hasGoodBraces(line.text) : hasGoodCharacters(line.text)))
            return false;
    }
    if (braced)
        line.text = std::string(insideBraces(line.text));
    return true;
}

bool LineCheck::hasGoodBraces(std::string_view line)
{
    if (!isBraced(line))
        return reject("Bad Data, not bracketed {} : " + withoutPasswords(line), "Bad Data, not braced");
    if (insideBraces(line).find_first_of("{}") != std::string_view::npos)
        return reject("Bad Data, abnormal {} found : " + withoutPasswords(line), "Bad Data, abnormal brace");
    return true;
}

bool LineCheck::hasGoodCharacters(std::string_view line)
{
    const auto isNoise = [](unsigned char code) { return code < 10 || code > 127; };
    if (m_options.mnuUseBinary || std::ranges::none_of(line, isNoise))
        return true;
    return reject(concat("Bad Data in : ", withoutPasswords(line), " Ascii value < 10 or >127"), "Bad Data");
}

bool LineCheck::reject(std::string_view entry, std::string_view status)
{
    m_reports.lstLog.add(std::string(entry));
    m_reports.showStatus(status);
    return false;
}

} // namespace orvandel
