#pragma once

#include <QObject>

class QQuickItem;

/// Scrolls the control that has the focus into view: when it gets the focus, and when the soft keyboard makes
/// the stage lower.
class FocusKeeper : public QObject {
public:
    explicit FocusKeeper(QQuickItem *stage);

private:
    void revealFocus();

    QQuickItem *m_stage;
};
