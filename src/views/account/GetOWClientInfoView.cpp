/*
 * Collects six typed values, tests their lengths, sends them to the partner's server and, on a
 * good reply, turns them into a saved inspection. Typing fills m_values, Continue tests and sends,
 * the reply handler decides between a new title and fill(), and fill() writes, saves and changes
 * the screen. The values, the failure marks and the minimum lengths share the order of the Field
 * enum, so a change to that enum must be carried into each of them.
 */
#include "GetOWClientInfoView.h"

#include "App.h"
#include "cloud/CloudDrive.h"
#include "cloud/Partner.h"
#include "model/Category.h"
#include "model/CategoryLine.h"
#include "model/Saving.h"
#include "text/Texts.h"

#include <array>

namespace {

/// Makes sure that every character that the reply test reads exists.
constexpr std::array MinimumLengths{6, 0, 10, 2, 2, 2};

/// Which answers of "General Information" take which typed value.
const std::array<std::pair<QLatin1String, GetOWClientInfoView::Field>, 5> Answers{{
    {QLatin1String("~FOOrd1"), GetOWClientInfoView::PropertyAddress},
    {QLatin1String("~FOOrd2a"), GetOWClientInfoView::PropertyCity},
    {QLatin1String("~FOOrd2b"), GetOWClientInfoView::PropertyState},
    {QLatin1String("~FOOrd2c"), GetOWClientInfoView::PropertyZip},
    {QLatin1String("~FOOrd7"), GetOWClientInfoView::ClientName},
}};

} // namespace

GetOWClientInfoView::GetOWClientInfoView()
    : m_title(tr("Who is the client, and where is the property?"))
{
}

void GetOWClientInfoView::field_changeHandler(int field, const QString &text)
{
    if (field >= 0 && field < m_values.size())
        m_values[field] = text;
}

void GetOWClientInfoView::cmdContinue_clickHandler()
{
    // The loop stops at the first field that is too short, and later fields keep their earlier
    // marks. A ClientName of 5 characters is below its minimum of 6, so nothing after it is
    // tested.
    for (int field = 0; field < m_values.size(); ++field) {
        if (field == ClientEmail)
            continue;
        const bool failed = m_values.at(field).size() < MinimumLengths.at(field);
        m_failed[field] = failed;
        if (failed) {
            emit fieldFailedChanged();
            return;
        }
    }
    emit fieldFailedChanged();

    groupConnecting()->showWorking(tr("sending data"));
    OWClientInfo info;
    info.clientName = m_values.at(ClientName);
    info.clientEmail = m_values.at(ClientEmail);
    info.propertyAddress = m_values.at(PropertyAddress);
    info.propertyCity = m_values.at(PropertyCity);
    info.propertyState = m_values.at(PropertyState);
    info.propertyZip = m_values.at(PropertyZip);
    // Deleting the former owner before making the next leaves one live request, even after
    // repeated presses.
    delete m_request;
    m_request = new QObject(visit());
    Cloud::sendClientInfo(info, m_request,
                          [this](const Cloud::Outcome &outcome) { webConnection_ResultHandler(outcome); });
}

void GetOWClientInfoView::webConnection_ResultHandler(const Cloud::Outcome &outcome)
{
    groupConnecting()->hide();
    if (!outcome.ok) {
        m_title = outcome.text;
        emit titleChanged();
        return;
    }
    // The reply may still be running on behalf of this object, so the event loop deletes it later
    // and not under the running call.
    m_request->deleteLater();
    m_request = nullptr;
    fill();
}

std::shared_ptr<Category> GetOWClientInfoView::generalInformation()
{
    for (const std::shared_ptr<Category> &category : app().inspection.g_aCategoryList) {
        if (category->categoryName == u"General Information")
            return category;
    }
    return nullptr;
}

void GetOWClientInfoView::fill()
{
    // The entry of the category list, so that the list and the document cannot disagree.
    if (const std::shared_ptr<Category> category = generalInformation()) {
        category->select();
        for (const std::shared_ptr<CategoryLine> &line : category->lines) {
            for (const CategoryLinePiece &piece : line->pieces) {
                for (const auto &[fieldId, field] : Answers) {
                    // The client's e-mail has no entry in Answers: it is sent, but not written
                    // here.
                    if (piece.pieceSID() == fieldId)
                        piece.pieceXML.set("p_sdata3", WSUtils::cleanStringForXMLSave(m_values.at(field)));
                }
            }
        }
        app().inspection.flagDataChange();
        category->saveToOpenInspection();
    }

    // An earlier inspection of the same client and address keeps its file.
    const QString name = freeInspectionName(WSUtils::makeACleanFileName(
        m_values.at(PropertyAddress) + "  " + m_values.at(ClientName) + ".inspx"));
    saveInspectionAs(name);
    // Going back to the first screen before the push puts the category list right above it,
    // without the finished form in between.
    app().screens.popToFirst();
    app().screens.push(ScreenId::ChooseCategoryViewV8);
}
