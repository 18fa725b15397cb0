#include "objects/ObjectTimer.h"

#include "objects/ObjectCode.h"
#include "platform/Error.h"
#include "platform/Number.h"

namespace orvandel {

ObjectTimer::ObjectTimer(Clock& clock, ObjectCode& runner, std::string code)
    : Code(std::move(code))
    , m_timer(clock, [this, &runner] { runner.runTick(this, Code); })
{
}

void ObjectTimer::setInterval(double seconds)
{
    const Milliseconds interval(toInt32(checked(seconds * 1000)));
    if (interval < 0ms)
        throw Error::invalidArgument();
    m_interval = interval;
    m_timer.start(interval);
}

} // namespace orvandel
