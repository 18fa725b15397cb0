#include "platform/SerialSettings.h"

#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QSerialPortInfo>

namespace orvandel {

std::vector<std::string> portChoices(int numbered)
{
    std::vector<std::string> ports;
    for (int number = 1; number <= numbered; ++number)
        ports.push_back("COM " + std::to_string(number));
    for (const auto& device : QSerialPortInfo::availablePorts())
        ports.push_back(fromQPath(device.systemLocation()));
    std::sort(ports.begin() + numbered, ports.end());
    return ports;
}

std::string devicePath(std::string_view port)
{
    port = trim(port);
    if (port.starts_with('/'))
        return resolvePath(port);
    const double number = leadingNumber(port.substr(port.find_last_not_of("0123456789") + 1));
    if (number < 1 || number > 9999)
        throw Error(concat("Invalid port number: ", port));
    return "/dev/ttyS" + numberText(number - 1);
}

} // namespace orvandel
