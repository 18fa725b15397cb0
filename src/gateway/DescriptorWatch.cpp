#include "gateway/DescriptorWatch.h"

#include <cerrno>

#include <sys/epoll.h>
#include <unistd.h>

namespace orvandel {

namespace {

/// How many are told of in one turn of the event loop, so that the connection already in is heard in
/// between, however many stir at once.
constexpr int mostPerTurn = 64;

} // namespace

DescriptorWatch::DescriptorWatch(std::function<void(int)> stirred)
    : m_stirred(std::move(stirred))
    , m_handle(::epoll_create1(EPOLL_CLOEXEC))
{
    if (m_handle < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_handle, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { tell(); });
}

DescriptorWatch::~DescriptorWatch()
{
    m_notifier.reset();
    if (m_handle >= 0)
        ::close(m_handle);
}

bool DescriptorWatch::watch(int handle)
{
    if (m_handle < 0)
        return false;
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT, .data = {.fd = handle}};
    return ::epoll_ctl(m_handle, EPOLL_CTL_MOD, handle, &event) == 0 ||
           (errno == ENOENT && ::epoll_ctl(m_handle, EPOLL_CTL_ADD, handle, &event) == 0);
}

void DescriptorWatch::forget(int handle)
{
    if (m_handle >= 0)
        ::epoll_ctl(m_handle, EPOLL_CTL_DEL, handle, nullptr);
}

void DescriptorWatch::tell()
{
    epoll_event events[mostPerTurn];
    const int count = ::epoll_wait(m_handle, events, mostPerTurn, 0);
    // Each is watched once, so none comes round again before it is watched anew. One that was closed by a
    // call before it in this batch may be told of all the same: the owner no longer knows it.
    for (int i = 0; i < count; ++i)
        m_stirred(events[i].data.fd);
}

} // namespace orvandel
