#include "ChooseCategoryViewV8.h"

#include "App.h"
#include "model/Category.h"
#include "model/Saving.h"

void ChooseCategoryViewV8::entered()
{
    g_save();
    m_fileName = app().inspection.g_openFileName;
    for (const auto &category : app().inspection.g_aCategoryList)
        m_categoryNames.append(category->categoryName);
}

void ChooseCategoryViewV8::goBack()
{
    g_save();
    app().screens.popToFirst();
}
