#pragma once

namespace orvandel {

/// Whether the system says, without waiting, that the other end of a descriptor has gone: a terminal that is
/// hung up or whose other end has closed, or a socket that was reset. Such a descriptor is marked so however
/// much it still holds to be read; a socket closed in good order is not.
bool hasHungUp(int handle);

/// Tells the other end of a connected socket that nothing more will come, while what it sends can still be
/// read, so that its own close can be waited for.
void stopSending(int handle);

} // namespace orvandel
