#pragma once

#include "objeditor/ObjectEditorNeeds.h"
#include "platform/Signal.h"

class QWidget;

namespace orvandel {

/// The "Config" tab: the sizes of the plot and of the window, and the commands on the whole panel.
QWidget* makeConfigTab(const ObjectEditorNeeds& needs, const Signal<>& macroEditorRequested);

} // namespace orvandel
