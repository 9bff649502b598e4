#pragma once

#include <QObject>

#include <functional>

class QVariantAnimation;

namespace kestrune {

// How far a control has faded towards its hovered look, from 0 (at rest)
// to 1 (hovered), eased over a short time each way. A fade that turns back
// halfway starts from where it is.
class HoverFade : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDurationMs = 120;

    // onStep runs at each step, to repaint or recolour the control.
    HoverFade(QObject *parent, std::function<void()> onStep);

    qreal progress() const { return m_progress; }
    void fadeTo(bool hovered);

private:
    QVariantAnimation *m_animation;
    std::function<void()> m_onStep;
    qreal m_progress = 0.0;
};

} // namespace kestrune
