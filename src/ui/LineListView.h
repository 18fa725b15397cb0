#pragma once

#include "platform/FrameUpdate.h"
#include "platform/Signal.h"

#include <QListView>

#include <string>

namespace orvandel {

class LineList;

/// Shows a LineList. However fast lines come, it takes them in once a frame, and not while it is hidden.
class LineListView final : public QListView {
public:
    explicit LineListView(const LineList& list);

    /// Whether the newest line is kept selected and in view.
    void setFollowing(bool following);

    Signal<const std::string&> lineDoubleClicked;

private:
    class Model;

    void catchUp();

    const LineList& m_list;
    Model* m_model;
    bool m_following = true;
    FrameUpdate m_update;
};

} // namespace orvandel
