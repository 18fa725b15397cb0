#pragma once

class QWidget;

namespace orvandel {

/// The "Objects" tab: an icon for each kind of plot object, to be dragged onto the panel, above the list of
/// plug-in files.
QWidget* makeKindPalette(QWidget* plugInFiles);

} // namespace orvandel
