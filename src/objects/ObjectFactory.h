#pragma once

#include "objects/PlotObjects.h"

namespace orvandel {

/// Carries out creation lines. It alone knows which class each kind is, and what that class needs.
class ObjectFactory {
public:
    ObjectFactory(PlotObjects& objects, const PlotObjects::Needs& needs);

    void create(const KindTraits& kind, const ObjectInstruction& instruction);
    /// For a creation whose target holds "_OBJ".
    void createPlugIn(const ObjectInstruction& instruction);

    /// The plug-in creations, refused ones included, since the objects were last cleared.
    int plugInCtlCount = 0;

private:
    bool hasRoomFor(ObjectKind kind);
    ObjectPointer make(ObjectKind kind, std::string_view name);

    PlotObjects& m_objects;
    const PlotObjects::Needs& m_needs;
    bool textObjDirty = false;
};

} // namespace orvandel
