#pragma once

#include "objects/hosting/PluginObject.h"
#include "objects/views/ObjectView.h"

namespace orvandel {

/// Holds the face that a plug-in control makes for itself.
class PluginView final : public ViewOf<PluginObject> {
public:
    PluginView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel);

private:
    void catchUp() override;

    // Not left to Qt, which would delete it only after the base class has let go of the control.
    std::unique_ptr<QWidget> m_face;
};

} // namespace orvandel
