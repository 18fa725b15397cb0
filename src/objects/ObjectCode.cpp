#include "objects/ObjectCode.h"

#include "core/InputBuffer.h"
#include "core/Reports.h"
#include "core/Variables.h"
#include "macro/Substitution.h"
#include "objects/TypePlotObj.h"

namespace orvandel {

namespace {

std::string replaceMarker(std::string_view code, std::string_view marker, std::string_view by, bool anyCase)
{
    return anyCase ? replaceAllNoCase(code, marker, by) : replaceAll(code, marker, by);
}

} // namespace

ObjectCode::ObjectCode(InputBuffer& rawdatain, Latest& latest, Substitution& substitution, Reports& reports)
    : m_rawdatain(rawdatain)
    , m_latest(latest)
    , m_substitution(substitution)
    , m_reports(reports)
{
}

void ObjectCode::run(const TypePlotObj& object, CodeRule rule)
{
    // A widget can outlive its object by a frame, and still lose the focus or be clicked.
    if (!object.isInTable())
        return;
    if (rule.setsMeName)
        m_latest.meName = replaceAll(object.Name(), "POBJ:", "");
    queue(object.Code, rule.setsMeName ? &m_latest.meName : &object.Name(), rule);
}

void ObjectCode::run(std::string_view code, CodeRule rule)
{
    queue(code, nullptr, rule);
}

void ObjectCode::runAsLastObject(std::string_view code)
{
    queue(code, &m_latest.meName, {.nameInAnyCase = true});
}

void ObjectCode::runTick(const void* timer, std::string_view code)
{
    if (m_rawdatain.admitsTick(timer))
        run(code);
}

void ObjectCode::queue(std::string_view code, const std::string* name, CodeRule rule)
{
    if (code.empty())
        return;
    std::string lines = replaceMarker(code, "(ER)", "\r", rule.breakInAnyCase);
    if (name)
        lines = replaceMarker(lines, "(ME)", *name, rule.nameInAnyCase);
    m_reports.attempt([&] {
        if (rule.substitutes)
            m_substitution.replacedata(lines, true);
        m_rawdatain.addRaw(lines);
    });
}

} // namespace orvandel
