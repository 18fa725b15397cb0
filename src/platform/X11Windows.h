#pragma once

#include <vector>

// Xlib's own header defines names that clash with Qt's, so it is left to the sources that need it.
struct _XDisplay;

namespace orvandel {

/// The program's own connection to the X server, or none where it draws elsewhere.
_XDisplay* x11Display();

/// The items of a window's 32-bit property of that type, at most `most` of them; none where it has no such
/// property.
std::vector<long> propertyItems(_XDisplay* display, unsigned long window, unsigned long name,
                                unsigned long type, long most);

/// The windows right below `window`, as they are stacked, the lowest first; none where it has gone.
std::vector<unsigned long> childrenOf(_XDisplay* display, unsigned long window);

} // namespace orvandel
