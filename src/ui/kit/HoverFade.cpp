/*
 * Animates one progress value between 0 and 1 and reports each change through a callback.
 */
#include "ui/kit/HoverFade.h"

#include <QVariantAnimation>

namespace kestrune {

HoverFade::HoverFade(QObject *parent, std::function<void()> onStep)
    : QObject(parent)
    , m_animation(new QVariantAnimation(this))
    , m_onStep(std::move(onStep))
{
    m_animation->setDuration(kDurationMs);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        // Stored before the callback, which reads it back through progress().
        m_progress = value.toReal();
        m_onStep();
    });
}

void HoverFade::fadeTo(bool hovered)
{
    m_animation->stop();
    // A fade reversed at 0.4 runs from 0.4 to 0, still over the full duration.
    m_animation->setStartValue(m_progress);
    m_animation->setEndValue(hovered ? 1.0 : 0.0);
    m_animation->start();
}

} // namespace kestrune
