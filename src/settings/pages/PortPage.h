#pragma once

#include "settings/pages/OptionsPage.h"

namespace orvandel {

class InputBuffer;
class Link;
class PortSettings;

/// The connection type, and the serial or TCP settings that go with it.
class PortPage final : public OptionsPage {
public:
    PortPage(Link& link, InputBuffer& rawdatain);

private:
    void addSerialFrame(PortSettings& settings, InputBuffer& rawdatain);
    void addTcpFrame(Link& link);
};

} // namespace orvandel
