/*
 * Keeps keys and their values in an XML tree that is backed by one local file. Construction loads
 * the tree; reading and setting answers then work on memory alone, and saveDefaultAnswers() writes
 * everything back. Setting raises dataChanged and a successful write clears it, but saving does
 * not test it, so the caller decides when a write is due.
 */
#include "DefaultAnswers.h"

#include "App.h"
#include "files/WSFileAssistant.h"
#include "text/Texts.h"

#include <QDebug>

namespace {

constexpr QLatin1String defaultAnswersFile("defaultAnswers.xml");
constexpr char Declaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// The creation date is stored as an ordinary answer, so getDefaultAnswer("created") returns it.
QByteArray firstContent()
{
    return "<default_answers><answer><key>created</key><value>" + WSUtils::GetXMLDateStr().toUtf8()
           + "</value></answer></default_answers>";
}

bool store(const QByteArray &root)
{
    const QByteArray content = Declaration + root;
    const bool stored = WSFileAssistant::replaceFile(defaultAnswersFile, sourceOf(content));
    if (!stored)
        qWarning() << "Cannot write" << defaultAnswersFile;
    return stored;
}

} // namespace

DefaultAnswers::DefaultAnswers()
{
    loadDefaultAnswers();
}

void DefaultAnswers::loadDefaultAnswers()
{
    // If this write fails, the read below falls back to empty bytes, and the tree is built from
    // firstContent() in memory.
    if (!WSFileAssistant::doesFileExistLocal(defaultAnswersFile))
        store(firstContent());
    defaultAnswersXML = XmlElement::parse(app().storage.readAll(defaultAnswersFile).value_or(QByteArray()));
    if (!defaultAnswersXML)
        defaultAnswersXML = XmlElement::parse(firstContent());
}

XmlElement DefaultAnswers::answerOf(const QString &key) const
{
    // Should a key occur twice, the first answer is the one read and changed.
    for (const XmlElement &answer : defaultAnswersXML.children("answer")) {
        if (answer.text("key") == key)
            return answer;
    }
    return {};
}

QString DefaultAnswers::getDefaultAnswer(const QString &key) const
{
    return answerOf(key).text("value");
}

void DefaultAnswers::setDefaultAnswer(const QString &key, const QString &value)
{
    // The element refers into the tree, so setting its value changes defaultAnswersXML itself.
    XmlElement answer = answerOf(key);
    if (!answer) {
        answer = defaultAnswersXML.add("answer");
        answer.add("key", key);
    }
    answer.set("value", value);
    dataChanged = true;
}

void DefaultAnswers::saveDefaultAnswers()
{
    if (store(defaultAnswersXML.toBytes()))
        dataChanged = false;
}
