#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace kestrune {

// A small indeterminate spinner: a ring of strokes of fading strength that
// turns while the indicator is shown. Its timer runs only while visible.
class BusyIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit BusyIndicator(QWidget *parent = nullptr);

    bool isAnimating() const { return m_timer.isActive(); }
    int step() const { return m_step; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QBasicTimer m_timer;
    int m_step = 0;
};

} // namespace kestrune
