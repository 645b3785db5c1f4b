#pragma once

#include <QString>

class Category;

/// Makes the text, in the colour of that palette index, the disclaimer that new inspections built from the
/// open library give the category. A category that names its disclaimer by number finds it by that number,
/// any other by its name; a new record is added when none is found. The category itself is left alone.
void makeDefaultDisclaimer(const Category &category, QStringView text, int color);
