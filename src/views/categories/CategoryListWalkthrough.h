#pragma once

#include "WalkthroughLesson.h"

class Category;

/// The category list's steps of the guided first use: on the way in it points at the sample category; on the
/// way back, after the line lessons, it closes the walkthrough with a way to the getting-started page.
/// While the walkthrough is on, only the sample category opens.
class CategoryListWalkthrough : public WalkthroughLesson {
    Q_OBJECT
public:
    static const QString SampleCategory;

    explicit CategoryListWalkthrough(Screen &screen);

    void start();
    /// Whether the tap on the category is held back; after a yes, `open` opens it.
    bool refuses(const Category &category, const Action &open);
    void goToWebsite();
};
