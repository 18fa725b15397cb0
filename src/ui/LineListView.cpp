#include "ui/LineListView.h"

#include "core/LineList.h"
#include "platform/Text.h"

#include <QAbstractListModel>
#include <QScrollBar>

namespace orvandel {

namespace {

/// No screen is wider, and laying out the whole of a huge line would stall the window.
constexpr std::size_t mostShownCharacters = 500;

std::string_view withoutFinalCR(std::string_view line)
{
    return line.substr(0, line.size() - line.ends_with('\r'));
}

QString asOneRow(std::string_view line)
{
    constexpr QChar returnSign(0x21B5);
    return toQString(withoutFinalCR(line).substr(0, mostShownCharacters))
        .remove('\n')
        .replace('\r', returnSign);
}

} // namespace

/// The lines as they were when the view last caught up, so that no row changes behind its back.
class LineListView::Model final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_lines.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return asOneRow(line(index));
        if (role == Qt::ToolTipRole)
            return toToolTip(line(index).substr(0, mostShownCharacters));
        return {};
    }

    const std::string& line(const QModelIndex& index) const { return m_lines[std::size_t(index.row())]; }

    /// Returns how many rows went from the top.
    int follow(const LineList& list)
    {
        const auto& lines = list.lines();
        const int fresh = int(std::min<std::uint64_t>(list.added() - m_seen, lines.size()));
        const int kept = int(lines.size()) - fresh;
        const int gone = rowCount() - kept;
        m_seen = list.added();

        if (gone > 0) {
            beginRemoveRows({}, 0, gone - 1);
            m_lines.erase(m_lines.begin(), m_lines.begin() + gone);
            endRemoveRows();
        }
        if (fresh > 0) {
            beginInsertRows({}, kept, kept + fresh - 1);
            m_lines.insert(m_lines.end(), lines.end() - fresh, lines.end());
            endInsertRows();
        }
        return gone;
    }

private:
    std::deque<std::string> m_lines;
    std::uint64_t m_seen = 0;
};

LineListView::LineListView(const LineList& list)
    : m_list(list)
    , m_model(new Model(this))
    , m_update(this, [this] { catchUp(); })
{
    setModel(m_model);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerItem);

    list.changed.connect(this, [this] { m_update.request(); });
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        lineDoubleClicked.notify(std::string(withoutFinalCR(m_model->line(index))));
    });
}

void LineListView::setFollowing(bool following)
{
    m_following = following;
    m_update.request();
}

void LineListView::catchUp()
{
    const int topRow = verticalScrollBar()->value();
    const int gone = m_model->follow(m_list);
    if (m_following) {
        setCurrentIndex(m_model->index(m_model->rowCount() - 1));
        scrollToBottom();
    } else {
        // What the user is reading stays where it is.
        verticalScrollBar()->setValue(topRow - gone);
    }
}

} // namespace orvandel
