#include "support/Program.h"

#include "app/Application.h"
#include "app/Startup.h"

#include <QCoreApplication>

namespace orvandel {

Program::Program()
{
    restart();
}

Program::~Program() = default;

void Program::restart()
{
    m_application.reset();
    // A new port drops the listeners that the ended program left on the old one.
    std::destroy_at(&port);
    std::construct_at(&port);
    m_application = std::make_unique<Application>(Environment{
        .clock = clock,
        .prompts = *m_boxes,
        .shell = shell,
        .keyring = *m_keyring,
        .SerialComm = port,
        .programPath = folder / "OrvandelV3",
        .settingsFile = elsewhere / "settings/OrvandelV3.conf",
    });
    Form_Load(app(), [](std::string_view) {});
    settle();
    app().link.connect();
    queue("!ECHO OFF");
}

void Program::restartWith(Prompts& boxes, Keyring& keyring)
{
    m_boxes = &boxes;
    m_keyring = &keyring;
    restart();
}

void Program::end()
{
    m_application.reset();
}

State& Program::state()
{
    return app().state;
}

void Program::send(std::string_view lines)
{
    port.deliver(concat(lines, '\r'));
    settle();
}

void Program::queue(std::string_view lines)
{
    state().rawdatain.append(lines);
    state().rawdatain.makeRoom();
    settle();
}

void Program::wait(Milliseconds time)
{
    clock.advance(time);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clock.advance(0ms);
}

std::string Program::takeSent()
{
    auto bytes = std::exchange(port.written, {});
    if (bytes.ends_with('\r'))
        bytes.pop_back();
    return bytes;
}

std::string Program::replyTo(std::string_view lines)
{
    takeSent();
    send(lines);
    return takeSent();
}

std::vector<std::string> Program::takeLog()
{
    LineList& log = app().reports.lstLog;
    std::vector<std::string> entries(log.lines().begin(), log.lines().end());
    log.clear();
    return entries;
}

} // namespace orvandel
