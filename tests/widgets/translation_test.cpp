// The program's cut of Qt's Chinese translation holds every message of the
// contexts it keeps, each translated as in the full file: a message lost in
// the cut would be shown in English.
#include "app/translation.h"

#include <QFile>
#include <QResource>
#include <QTranslator>
#include <QtTest>

namespace {

struct Message {
    QByteArray context, source, comment;
};

quint32 read32(const QByteArray& data, qsizetype at)
{
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData() + at);
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | bytes[3];
}

// Every message of a .qm file: after its 16-byte magic come blocks of a tag,
// a 32-bit length and the data; the messages' block (tag 0x69) is a run of
// fields, each a tag and (but for tag 5's four bytes) a length and bytes,
// a message ending at tag 1.
QList<Message> messages_of(const QByteArray& qm)
{
    QList<Message> messages;
    for (qsizetype block = 16; block + 5 <= qm.size(); block += 5 + read32(qm, block + 1)) {
        if (uchar(qm.at(block)) != 0x69)
            continue;
        const qsizetype end = block + 5 + read32(qm, block + 1);
        Message message;
        for (qsizetype at = block + 5; at < end;) {
            const uchar field = uchar(qm.at(at++));
            if (field == 1) {
                messages.append(message);
                message = {};
                continue;
            }
            if (field == 5) {
                at += 4;
                continue;
            }
            quint32 length = read32(qm, at);
            at += 4;
            if (length == 0xffffffff)
                length = 0;
            const QByteArray bytes = qm.mid(at, length);
            if (field == 6)
                message.source = bytes;
            else if (field == 7)
                message.context = bytes;
            else if (field == 8)
                message.comment = bytes;
            at += length;
        }
    }
    return messages;
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void the_cut_translates_every_message_of_its_contexts_as_the_full_file()
    {
        QFile full_file(QStringLiteral(QUILLORA_FULL_TRANSLATION));
        QVERIFY2(full_file.open(QIODevice::ReadOnly), QUILLORA_FULL_TRANSLATION);
        const QByteArray full_qm = full_file.readAll();
        QTranslator full;
        QVERIFY(full.load(reinterpret_cast<const uchar*>(full_qm.constData()), int(full_qm.size())));
        QTranslator cut;
        QVERIFY(cut.load(QStringLiteral(":/translations/qtbase_zh_CN.qm")));
        const QResource cut_file(QStringLiteral(":/translations/qtbase_zh_CN.qm"));
        const QList<Message> kept = messages_of(cut_file.uncompressedData());

        const QList<QByteArray> contexts = QByteArray(QUILLORA_KEPT_CONTEXTS).split(',');
        int compared = 0;
        for (const Message& message : messages_of(full_qm)) {
            if (!contexts.contains(message.context))
                continue;
            for (int n : {-1, 1, 2}) {  // plural forms too
                const QString wanted = full.translate(message.context, message.source, message.comment, n);
                QCOMPARE(cut.translate(message.context, message.source, message.comment, n), wanted);
            }
            ++compared;
        }
        QCOMPARE(kept.size(), compared);  // and nothing besides them
        QVERIFY(compared > 100);
    }
};

QTEST_GUILESS_MAIN(TranslationTest)
#include "translation_test.moc"
