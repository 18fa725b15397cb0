#pragma once

#include "platform/FrameUpdate.h"
#include "plugins/kit/ScaledFace.h"

#include <string_view>

class QLabel;
class QLineEdit;
class QMenu;
class QSlider;

namespace orvandel {

class Vistrel_obj;

/// The channel monitor's face: title, alarm lamp, set-point slider and box, bar and value, and its menu.
class MonitorFace final : public ScaledFace {
public:
    explicit MonitorFace(Vistrel_obj& monitor);
    ~MonitorFace() override;

private:
    class Bar;

    void addSwitch(const QString& name, const QString& caption, std::string_view property);
    void addQuestion(const QString& name, const QString& caption, std::string_view property,
                     std::string_view prompt, std::string_view title, bool (*accepts)(std::string_view));

    void catchUp();
    void showBackground();
    void fitTitle();
    void fitValue();
    void fitSetPoint();
    void fitFont(QWidget& element, const QString& text, double room) const;

    double pointSizeFor(const QWidget& element) const override;
    void openMenu(const QPoint& at) override;
    void resizeEvent(QResizeEvent* event) override;

    Vistrel_obj& m_monitor;
    QLabel* m_lblName;
    QWidget* m_imgRed;
    QSlider* m_sldSet;
    QLineEdit* m_txtSet;
    Bar* m_BarValue;
    QLabel* m_lblValue;
    QMenu* m_mnuOptions;
    FrameUpdate m_update;
};

} // namespace orvandel
