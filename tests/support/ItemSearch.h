#pragma once

// Looking at a tree of items as a person does: what is hidden does not exist.

#include "Target.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>

class QQuickItem;

/// The item and all that is on show inside it, parents first.
QList<QQuickItem *> shownItems(QQuickItem *root);
/// Every match but for the target's index, in reading order.
QList<QQuickItem *> findAll(QQuickItem *root, const Target &target);
QQuickItem *findItem(QQuickItem *root, const Target &target);
/// What the item's labels and fields show, in reading order, without glyphs and empty texts.
QStringList shownTexts(QQuickItem *root);

/// The part of the item that no list or window cuts off, in the window's coordinates.
QRectF unclippedRect(const QQuickItem *item);
/// The item that a press at the position would reach first.
QQuickItem *touchableAt(QQuickItem *root, QPointF position);
QString describe(const Target &target);
