/*
 * Runs the support form and the screen that sends its message. The form's handlers gather the
 * typed text in members; Continue checks the address, composes one text and replaces the form with
 * the send screen, which starts sending when entered. Success closes that screen, while a failure
 * offers a retry with the same text. Beside this, the keyboard's signals and the message's focus
 * decide together whether the form's upper rows are hidden.
 */
#include "ContactUsEmailView.h"

#include "App.h"
#include "Device.h"
#include "Keyboard.h"
#include "cloud/CloudAccount.h"
#include "cloud/StartData.h"
#include "files/NativeDeviceInfo.h"
#include "files/WSFileAssistant.h"
#include "model/Saving.h"
#include "settings/ProgramSettings.h"
#include "text/Texts.h"

#include <QGuiApplication>
#include <QScreen>

ContactUsEmailView::ContactUsEmailView()
    : m_name(g_GetInspectorName())
{
    Cloud::requestInspectorEmail(visit(), [this](const QString &address) {
        // The reply can come after typing has begun, and what was typed wins, even if the field
        // has been emptied again.
        if (m_emailEdited)
            return;
        m_email = address;
        emit emailChanged();
    });
    connect(&app().keyboard, &Keyboard::shown, this, &ContactUsEmailView::makeRoomForMessage);
    connect(&app().keyboard, &Keyboard::hidden, this, [this] { setRowsHidden(false); });
}

void ContactUsEmailView::messageText_focusHandler(bool focused)
{
    m_messageFocused = focused;
    // The keyboard may be up already, raised by the address.
    makeRoomForMessage();
}

void ContactUsEmailView::makeRoomForMessage()
{
    // The bottom edge is measured with every row shown, so hiding the rows does not undo the
    // condition that hid them. This only ever hides; the rows return when the keyboard goes, not
    // when the message loses focus.
    if (app().keyboard.isUp() && m_messageFocused && m_messageBottom > size().height())
        setRowsHidden(true);
}

void ContactUsEmailView::setRowsHidden(bool hidden)
{
    // The exchange yields the old value, so repeated calls with the same state emit nothing.
    if (std::exchange(m_rowsHidden, hidden) != hidden)
        emit rowsHiddenChanged();
}

void ContactUsEmailView::textClientEmail_changeHandler(const QString &text)
{
    m_email = text;
    m_emailEdited = true;
}

QString ContactUsEmailView::deviceSpecs()
{
    NativeDeviceInfo info(app().device.propertyFile);
    const QString manufacturer =
        info.parse() ? info.value(NativeDeviceProperties::PRODUCT_MANUFACTURER) : QStringLiteral("unknown");
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The screen's size is in device-independent units: 400 by 800 at a ratio of 2.5 gives 1000 by
    // 2000 pixels.
    const QSize pixels = screen ? (screen->size() * screen->devicePixelRatio()) : QSize();
    const int dpi = screen ? qRound(screen->physicalDotsPerInch()) : 0;
    return QStringList({app().device.osDescription, manufacturer, QString::number(dpi),
                        QString::number(pixels.height()), QString::number(pixels.width())})
        .join(u'\n');
}

QString ContactUsEmailView::composeSupportText(const QString &name, const QString &email,
                                               const QString &message)
{
    using WSUtils::cleanStringForFileSave;
    // An unreadable file puts the word error in the text instead of stopping the message.
    const QString user =
        WSFileAssistant::ReadTextFile(Cloud::InspectorFile).value_or(QStringLiteral("error"));
    return "Client Name: " + cleanStringForFileSave(name) + "\r"            //
           + "Client e-mail: " + cleanStringForFileSave(email) + "\r\r"     //
           + "User: " + user + "\r\r"                                       //
           + "Cloud Login Name: " + app().settings().cloudUserName + "\r\r" //
           + "Device: " + deviceSpecs() + "\r"                              //
           + "Version: " + getProgramVersionString() + "\r\r\r"             //
           + cleanStringForFileSave(message);
}

void ContactUsEmailView::cmdContinue_clickHandler()
{
    if (!WSUtils::isValidEmailAddress(m_email)) {
        m_emailRefused = true;
        emit emailRefusedChanged();
        return;
    }
    app().screens.replace(ScreenId::ContactUsEmailViewSend, composeSupportText(m_name, m_email, m_message));
}

ContactUsEmailViewSend::ContactUsEmailViewSend(const QVariant &data)
    : m_text(data.toString())
{
    // After a failure Close leaves the text in view, so that nothing typed is lost.
    connect(groupConnecting(), &BusyPanel::dismissed, this, [this] {
        // While a send is under way m_failed is false, so dismissing the panel then leaves the
        // screen.
        if (!m_failed)
            app().screens.pop();
    });
    connect(groupConnecting(), &BusyPanel::retryChosen, this, &ContactUsEmailViewSend::send);
}

void ContactUsEmailViewSend::entered()
{
    send();
}

void ContactUsEmailViewSend::send()
{
    // Cleared before each attempt, because a retry would otherwise keep the last failure and
    // change what dismissing does.
    m_failed = false;
    groupConnecting()->showWorking(tr("Sending your message"));
    Cloud::sendSupportMessage(m_text, visit(), [this](const Cloud::Outcome &outcome) {
        // Set before the panel shows the failure, since the dismissed handler reads it.
        m_failed = !outcome.ok;
        if (outcome.ok)
            app().screens.pop();
        else
            groupConnecting()->showFailureWithRetry(outcome.text);
    });
}
