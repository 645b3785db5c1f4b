#pragma once

#include "ScreenId.h"

#include <QUrl>
#include <QVariant>

#include <memory>

class Screen;

/// How to make one screen and where its page is.
struct ScreenRecipe {
    std::unique_ptr<Screen> (*make)(ScreenId id, const QVariant &data);
    QUrl page;
};

const ScreenRecipe &recipeFor(ScreenId id);
