/*
 * Backs the buttons of the line editor's toolbar, acting on whichever line is selected in the
 * application. A single m_question holds the open confirmation, so asking one question replaces
 * the other, and a confirm handler acts only if its own question is open.
 */
#include "CustomComponentToolbarEditLine.h"

#include "App.h"
#include "Device.h"
#include "model/Category.h"

#include "PicturePanel.h"

#include <utility>

CustomComponentToolbarEditLine::CustomComponentToolbarEditLine(QObject *parent, std::function<void()> clear,
                                                               bool deleteShown, PicturePanel *pictures)
    : QObject(parent)
    , m_clear(std::move(clear))
    , m_pictures(pictures)
    , m_deleteShown(deleteShown)
{
    const auto &line = app().inspection.g_selectedLine;
    // Read once, as the property is constant; a negative location, or no selected line, hides the
    // button.
    m_costEstimateShown = line && line->costEstimateLocation >= 0;
    // Asked at every visit while withheld; the answer comes later and changes nothing here.
    if (m_pictures) {
        app().device.requestPermission(Device::Permission::PhotoLibrary);
        app().device.requestPermission(Device::Permission::Camera);
    }
}

void CustomComponentToolbarEditLine::cmdTakePictureV8_clickHandler()
{
    if (m_pictures)
        m_pictures->cmdTakePicture_clickHandler();
}

void CustomComponentToolbarEditLine::cmdCameraRollV8_clickHandler()
{
    if (m_pictures)
        m_pictures->cmdCameraRoll_clickHandler();
}

void CustomComponentToolbarEditLine::cmdEditCostEstimateV8_clickHandler()
{
    if (m_costEstimateShown)
        app().screens.push(ScreenId::EditCostEstimateView);
}

void CustomComponentToolbarEditLine::ask(Question question)
{
    if (std::exchange(m_question, question) != question)
        emit questionChanged();
}

void CustomComponentToolbarEditLine::cmdClearConfirm_clickHandler()
{
    if (m_question != Question::Clear)
        return;
    // The question closes only after the callback has emptied the line and the fields.
    m_clear();
    ask(Question::None);
}

void CustomComponentToolbarEditLine::cmdDeleteConfirm_clickHandler()
{
    // These shared pointers keep the category and the line alive while the line is being removed.
    const std::shared_ptr<Category> category = app().inspection.g_selectedCategory;
    const std::shared_ptr<CategoryLine> line = app().inspection.g_selectedLine;
    if (m_question != Question::Delete || !category || !line)
        return;
    const int index = line->iOrdinal;
    category->deleteLine(index);
    if (!category->showLine(index, false, true))
        app().screens.pop();
}
