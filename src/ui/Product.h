#pragma once

// What the windows say about the product, and the pages that come with it.

#include "platform/Version.h"

#include <QString>

namespace orvandel {

inline constexpr auto productName = "Orvandel";
inline constexpr auto productSummary = "Live plots and controls for microcontrollers";

/// Pages in the program folder.
inline constexpr auto guidePage = "guide.htm";
inline constexpr auto samplesPage = "samples.htm";
inline constexpr auto releaseNotesPage = "qvx_dist_notes.htm";

/// "Version 3 Release", `separator`, "6.0".
inline QString versionText(char separator)
{
    return QString::asprintf("Version %d Release%c%d.%d", versionMajor, separator, versionMinor,
                             versionRevision);
}

} // namespace orvandel
