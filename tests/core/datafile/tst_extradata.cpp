/*
 * Checks that the extras block stored after a method's lines survives decoding and encoding. Most
 * tests build a tail as bytes or a MethodExtras in memory, pass it through DecodeExtras and
 * EncodeExtras, and compare the bytes or the members. Two rules run through them: a block nobody
 * changed goes back byte for byte, and a changed block is laid out anew in a fixed order with the
 * members it does not know still in it. The annotated sample and its expected bytes are a pair
 * shared by several tests, so a change to one needs the same change to the other. The last tests
 * cover the seam with the .w10 lines and the stages.
 */
#include "datafile/ExtraData.h"
#include "datafile/W10File.h"
#include "platform/RegionalSettings.h"
#include "stats/SpecLimitsInput.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Must stay in step with kAnnotatedBlock. The lots are inserted as 7, 12, 2 but expected as 2, 7,
// 12, so the order comes from the number: sorted as text, "12" would come before "2".
MethodExtras Annotated() {
    MethodExtras extras;
    extras.lots[7] = {QStringLiteral("L-2301-045"), QStringLiteral("Columna dañada"), {}};
    // An empty identity writes no "id" member at all. The quotes, the line break and the accented
    // letters make this text pass through JSON escaping as well as UTF-8.
    extras.lots[12] = {QString(), QStringLiteral("Estándar \"vencido\"\n2ª preparación"), {}};
    extras.lots[2] = {QStringLiteral("L-2301-038"), QString(), {}};
    extras.first = 1;
    extras.last = 20;
    // Written as 98, without a decimal part, while 102.5 keeps its fraction.
    extras.spec.lower = 98.0;
    extras.spec.upper = 102.5;
    return extras;
}

// The block exactly as this version writes it: keys in a fixed order, lots by number.
const QByteArray kAnnotatedBlock =
    "\x1a\r\n"
    "{\n"
    "    \"evalhist\": 1,\n"
    "    \"lots\": {\n"
    "        \"2\": {\n"
    "            \"id\": \"L-2301-038\"\n"
    "        },\n"
    "        \"7\": {\n"
    "            \"id\": \"L-2301-045\",\n"
    "            \"excluded\": \"Columna da\xc3\xb1"
    "ada\"\n"
    "        },\n"
    "        \"12\": {\n"
    "            \"excluded\": \"Est\xc3\xa1ndar \\\"vencido\\\"\\n2\xc2\xaa "
    "preparaci\xc3\xb3n\"\n"
    "        }\n"
    "    },\n"
    "    \"limits\": {\n"
    "        \"first\": 1,\n"
    "        \"last\": 20\n"
    "    },\n"
    "    \"spec\": {\n"
    "        \"lower\": 98,\n"
    "        \"upper\": 102.5\n"
    "    }\n"
    "}\r\n";

} // namespace

// Qt Test runs the private slots. A slot ending in _data fills the rows for the slot of the same
// name, which then runs once per row and fetches its columns by name.
class TestExtraData final : public QObject {
    Q_OBJECT

private slots:
    void writtenInAFixedOrder() { QCOMPARE(EncodeExtras(Annotated()), kAnnotatedBlock); }

    void readBack() {
        // Starts from the literal bytes rather than from EncodeExtras, so an error made equally in
        // writing and reading cannot cancel itself out.
        const MethodExtras read = DecodeExtras(kAnnotatedBlock);
        QVERIFY(read == Annotated());
        QVERIFY(read.WhyReadOnly().isEmpty());
        QCOMPARE(read.LotId(7), QStringLiteral("L-2301-045"));
        QCOMPARE(read.ExclusionReason(12), QStringLiteral("Estándar \"vencido\"\n2ª preparación"));
        // Lot 2 has an identity but no exclusion; asking for its reason gives an empty text.
        QCOMPARE(read.ExclusionReason(2), QString());
        const LotSelection selection = read.Selection();
        QCOMPARE(selection.first, 1);
        QCOMPARE(selection.last, 20);
        // Only lots with an exclusion reason count as excluded. Lot 2 is annotated too, yet stays
        // in the selection.
        QCOMPARE(selection.excluded, (std::vector<int>{7, 12}));
    }

    // A method without extras writes nothing after its lines.
    void nothingToWrite() {
        MethodExtras extras;
        QVERIFY(extras.IsEmpty());
        QCOMPARE(EncodeExtras(extras), QByteArray());
        // Indexing the map leaves an entry for lot 3, so the encoder has to look at what a lot
        // holds: a test for an empty map alone would write a block here.
        extras.lots[3] = {}; // a lot with neither identity nor exclusion
        QCOMPARE(EncodeExtras(extras), QByteArray());
        QCOMPARE(EncodeExtras(DecodeExtras(QByteArray())), QByteArray());
    }

    // What this version cannot read or change is written back byte for byte, and says why it
    // cannot be changed; members it does not know are kept beside what it changes.
    void keptAsItCame_data() {
        // The two flags are separate: unreadable rows are also read-only, but a block can be
        // read-only without being reported as unreadable.
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("unreadable"); // a block that cannot be read, which outputs say
        // The literal is split after \x1a because a hexadecimal escape takes as many hex digits as
        // follow, and the B and A of the next word are hex digits.
        QTest::newRow("bytes after the end of data") << QByteArray("\x1a"
                                                                   "BASURA\r\nmas basura")
                                                     << true << false;
        // The JSON breaks off inside "lots", so nothing can be parsed, but the bytes still have to
        // come back.
        QTest::newRow("damaged block")
            << QByteArray("\x1a\r\n{\"evalhist\": 1, \"lots\": {") << true << true;
        // Valid JSON is not enough: without "evalhist" the block counts as unreadable.
        QTest::newRow("no version") << QByteArray("\x1a\r\n{\"lots\": {}}\r\n") << true << true;
        // The limit is the text "98" where a number is expected. One known member of the wrong
        // type makes the whole block read-only, since rewriting it would lose that value.
        QTest::newRow("a known member of another shape")
            << QByteArray("\x1a\r\n{\"evalhist\": 1, \"spec\": {\"lower\": \"98\"}}\r\n") << true
            << true;
        // The single byte F1 is a letter in Windows-1252, but in UTF-8 it opens a four-byte
        // sequence, which the "o" after it cannot continue.
        QTest::newRow("a Windows-1252 letter")
            << QByteArray(
                   "\x1a\r\n{\"evalhist\": 1, \"lots\": {\"3\": {\"excluded\": \"Da\xf1o\"}}}"
                   "\r\n")
            << true << true;
        // A higher version number locks the block against changes without marking it unreadable.
        QTest::newRow("a newer version")
            << QByteArray("\x1a\r\n{\"evalhist\": 2, \"lots\": {\"3\": {\"id\": \"A\"}}}\r\n")
            << true << false;
        // This row stays editable, yet its compact layout has to come back too. An unchanged block
        // is therefore returned as its own text and not in the indented layout.
        QTest::newRow("an unknown member, another layout")
            << QByteArray("\x1a\r\n{\"evalhist\":1,\"firma\":{\"por\":\"QA\"},"
                          "\"lots\":{\"3\":{\"id\":\"A\",\"nota\":true}}}\r\n")
            << false << false;
        QTest::newRow("unknown members inside limits and spec")
            << QByteArray("\x1a\r\n{\"evalhist\":1,\"limits\":{\"first\":2,\"etapa\":\"B\"},"
                          "\"spec\":{\"upper\":102.5,\"target\":100}}\r\n")
            << false << false;
        // Two breaches of JSON in one member: the key has no quotes and the number has a leading
        // zero.
        QTest::newRow("a number where a key stands")
            << QByteArray("\x1a\r\n{\"evalhist\": 1, \"spec\": { 0: 07}}\r\n") << true << true;
        QTest::newRow("a NUL character in a text")
            << QByteArray("\x1a\r\n{\"evalhist\": 1, \"x\": \"\\u00001\"}\r\n") << true << true;
        // Repeated end-of-data bytes and a line break are padding, neither damaged nor read-only.
        QTest::newRow("end-of-data bytes only") << QByteArray("\x1a\x1a\r\n") << false << false;
    }
    void keptAsItCame() {
        QFETCH(QByteArray, tail);
        QFETCH(bool, readOnly);
        QFETCH(bool, unreadable);
        const MethodExtras extras = DecodeExtras(tail);
        QCOMPARE(!extras.WhyReadOnly().isEmpty(), readOnly);
        QCOMPARE(extras.unreadable, unreadable);
        QCOMPARE(extras.Annotations().unreadable, unreadable);
        // Nothing was changed between decoding and encoding, so the bytes must match in every row,
        // whether or not the block could be read.
        QCOMPARE(EncodeExtras(extras), tail);
    }

    // A member unknown inside "limits" or "spec" is kept and ignored, and the rest is read.
    void unknownInsideKnownObjects() {
        // "lots" inside "spec" is the choice of lots for the capability, not the top-level object
        // of lots; both use the same member name at different levels.
        MethodExtras extras = DecodeExtras(
            "\x1a\r\n{\"evalhist\":1,\"limits\":{\"first\":2,\"last\":20,\"etapa\":\"B\"},"
            "\"spec\":{\"lower\":97.5,\"target\":100,\"lots\":\"all\"}}\r\n");
        QCOMPARE(extras.first, 2);
        QCOMPARE(extras.last, 20);
        QCOMPARE(*extras.spec.lower, 97.5);
        QVERIFY(!extras.spec.upper);
        // Setting a limit forces the block to be written anew. The checks below look for a space
        // after each colon, which the input did not have.
        extras.spec.upper = 102.0;
        const QByteArray written = EncodeExtras(extras);
        QVERIFY2(written.contains("\"etapa\": \"B\""), written.constData());
        QVERIFY2(written.contains("\"target\": 100"), written.constData());
        QVERIFY2(written.contains("\"lots\": \"all\""), written.constData());
        const MethodExtras again = DecodeExtras(written);
        QVERIFY(again == extras);
        QCOMPARE(*again.spec.upper, 102.0);
    }

    // The target and the choice of the lots of the limits are read and written back; a choice
    // this version does not know is kept and all lots are used.
    void targetAndLots_data() {
        QTest::addColumn<QByteArray>("spec");
        // An invalid QVariant stands for a spec without a target, which tells an absent target
        // from one of zero.
        QTest::addColumn<QVariant>("target");
        QTest::addColumn<bool>("limitsOnly");
        QTest::newRow("target, lots of the limits")
            << QByteArray("{\"lower\":98,\"upper\":102,\"target\":100.5,\"lots\":\"limits\"}")
            << QVariant(100.5) << true;
        QTest::newRow("all lots") << QByteArray("{\"upper\":102,\"lots\":\"all\"}") << QVariant()
                                  << false;
        QTest::newRow("the current stage")
            << QByteArray("{\"upper\":102,\"lots\":\"stage\"}") << QVariant() << false;
        // The unknown choice does not lock the block. It only has to differ from the limits choice
        // once read, and its own word must survive the rewrite.
        QTest::newRow("a choice of a later version")
            << QByteArray("{\"upper\":102,\"lots\":\"trimestre\"}") << QVariant() << false;
    }
    void targetAndLots() {
        QFETCH(QByteArray, spec);
        QFETCH(QVariant, target);
        QFETCH(bool, limitsOnly);
        const MethodExtras extras =
            DecodeExtras("\x1a\r\n{\"evalhist\":1,\"spec\":" + spec + "}\r\n");
        QVERIFY(extras.WhyReadOnly().isEmpty());
        QCOMPARE(extras.spec.target.has_value(), target.isValid());
        if (target.isValid())
            QCOMPARE(*extras.spec.target, target.toDouble());
        QCOMPARE(extras.capabilityLots == CapabilityLots::Limits, limitsOnly);
        MethodExtras changed = extras;
        // The change goes to another member on purpose of the check: it forces a rewrite, during
        // which target and choice of lots have to be carried over.
        changed.spec.lower = 97.0;
        const MethodExtras again = DecodeExtras(EncodeExtras(changed));
        QVERIFY(again == changed);
        // mid(3) drops the end-of-data byte, CR and LF, so that the JSON starts at its brace. The
        // stored word is compared, which shows that "trimestre" is written back and not replaced
        // by the default the reader falls back to.
        QCOMPARE(QJsonDocument::fromJson(EncodeExtras(changed).mid(3))
                     .object()
                     .value(QStringLiteral("spec"))
                     .toObject()
                     .value(QStringLiteral("lots")),
                 QJsonDocument::fromJson(spec).object().value(QStringLiteral("lots")));
    }

    // Numbers this version does not know are written back as the text they came as, even where a
    // double would round them; a change elsewhere does not touch them.
    void unknownNumbersKeepTheirText_data() {
        QTest::addColumn<QByteArray>("number");
        // Above the signed 64-bit maximum of 9223372036854775807. Doubles of this size lie 2048
        // apart, so passing through one would change the last digits.
        QTest::newRow("beyond 64 bits") << QByteArray("12345678901234567890");
        QTest::newRow("30 digits") << QByteArray("123456789012345678901234567890");
        QTest::newRow("long fraction") << QByteArray("0.100000000000000000000000001");
        // The capital E and the plus sign are part of the text to keep; printing the value again
        // could choose another form.
        QTest::newRow("exponent") << QByteArray("-1.5E+300");
        QTest::newRow("plain") << QByteArray("42");
    }
    void unknownNumbersKeepTheirText() {
        QFETCH(QByteArray, number);
        // The number stands in three places: as a member, as an array element and in an object
        // within that array, so the text must be kept at each depth.
        MethodExtras extras = DecodeExtras("\x1a\r\n{\"evalhist\":1,\"n\":" + number + ",\"a\":[" +
                                           number + ",{\"m\":" + number + "}]}\r\n");
        QVERIFY(extras.WhyReadOnly().isEmpty());
        extras.lots[2].id = QStringLiteral("L-2");
        const QByteArray written = EncodeExtras(extras);
        // No comma may follow the number, so "n" has to be the last member of the rewritten block,
        // after "lots" and "a".
        QVERIFY2(written.contains("\"n\": " + number + "\n"), written.constData());
        QCOMPARE(written.count(number), 3);
        QCOMPARE(DecodeExtras(written).LotId(2), QStringLiteral("L-2"));
    }

    // The limits and the target keep the text they came as, for the report.
    void specTexts_data() {
        QTest::addColumn<QByteArray>("spec");
        QTest::addColumn<QStringList>("texts"); // lower, upper, target
        // 98.00 and 1.025e2 equal 98 and 102.5, but the report shows the spelling in the file, so
        // the texts are kept beside the values.
        QTest::newRow("as another tool wrote them")
            << QByteArray("{\"lower\": 98.00, \"upper\": 1.025e2, \"target\": 100}")
            << QStringList{"98.00", "1.025e2", "100"};
        // A side that is absent from the spec has an empty text.
        QTest::newRow("near 1E6, one side")
            << QByteArray("{\"upper\": 1000000.5}") << QStringList{QString(), "1000000.5", {}};
    }
    void specTexts() {
        QFETCH(QByteArray, spec);
        QFETCH(QStringList, texts);
        const MethodExtras extras =
            DecodeExtras("\x1a\r\n{\"evalhist\":1,\"spec\":" + spec + "}\r\n");
        QCOMPARE((QStringList{extras.spec.texts.lower, extras.spec.texts.upper,
                              extras.spec.texts.target}),
                 texts);
    }
    // A limit typed anew has no text; the report's text for it is the one a save writes.
    void typedSpecShownAsSaved() {
        // The decimal separator is a setting shared by the whole process; fixing it here keeps the
        // compared texts independent of the machine's region.
        SetDecimalSeparator(QLatin1Char('.'));
        MethodExtras typed;
        // In order lower, upper and target. No texts are set, as when the values have just been
        // typed.
        typed.spec = {999999.5, 1e15, 0.1};
        const MethodExtras written = DecodeExtras(EncodeExtras(typed));
        // An empty stored text makes SpecStoredText derive one from the number. It has to match
        // what the encoder wrote, or the report would show another spelling before and after a
        // save.
        QCOMPARE(written.spec.texts.lower, SpecStoredText(typed.spec.lower, QString()));
        QCOMPARE(written.spec.texts.upper, SpecStoredText(typed.spec.upper, QString()));
        QCOMPARE(written.spec.texts.target, SpecStoredText(typed.spec.target, QString()));
    }

    void unknownMembersSurviveAChange() {
        MethodExtras extras = DecodeExtras(
            "\x1a\r\n{\"evalhist\":1,\"firma\":{\"por\":\"QA\"},\"lots\":{\"3\":{\"id\":\"A\","
            "\"nota\":true}, \"150\": {\"id\": \"más allá\"}}}\r\n");
        QCOMPARE(extras.LotId(3), QStringLiteral("A"));
        QCOMPARE(extras.LotId(150), QStringLiteral("más allá"));
        // Adding lot 5 forces a rewrite while the unknown members sit at two levels, one in the
        // block and one inside lot 3.
        extras.lots[5].exclusion = QStringLiteral("Error de dilución");
        const MethodExtras again = DecodeExtras(EncodeExtras(extras));
        QVERIFY(again == extras);
        QCOMPARE(again.unknown.value("firma").toObject().value("por").toString(),
                 QStringLiteral("QA"));
        QVERIFY(again.lots.at(3).unknown.value("nota").toBool());
        QCOMPARE(again.ExclusionReason(5), QStringLiteral("Error de dilución"));
    }

    // End-of-data padding, as old editors left it, gives way to the block once there is one.
    void paddingGivesWay() {
        // A lone end-of-data byte is kept as it is while there is nothing to write. Once a limit
        // is set, the block brings its own marker and the old one must not remain in front of it.
        MethodExtras extras = DecodeExtras("\x1a");
        QCOMPARE(EncodeExtras(extras), QByteArray("\x1a"));
        extras.spec.upper = 101.0;
        QVERIFY(EncodeExtras(extras).startsWith("\x1a\r\n{\n    \"evalhist\": 1,\n"));
        QCOMPARE(*DecodeExtras(EncodeExtras(extras)).spec.upper, 101.0);
    }

    // The .w10 reader hands over what follows the lines; the lines read as before.
    void fileTail() {
        // A minimal method: two values and six captions, of which index 5 is the last.
        const QByteArray lines =
            "M\r\nA\r\n2\r\nF\r\n98\r\n99\r\nT\r\nX\r\nY\r\nT2\r\nX2\r\nY2\r\n";
        const W10Method method = DecodeW10(lines + kAnnotatedBlock);
        QCOMPARE(method.values, (QStringList{"98", "99"}));
        QCOMPARE(method.captions[5], QStringLiteral("Y2"));
        // The tail includes the end-of-data byte itself, so lines and tail join back into the file
        // with nothing added between them.
        QCOMPARE(method.tail, kAnnotatedBlock);
        QCOMPARE(EncodeW10(method) + EncodeExtras(DecodeExtras(method.tail)),
                 lines + kAnnotatedBlock);
        QCOMPARE(DecodeW10(lines).tail, QByteArray());
    }

    // The stages are written by lot number after the other members, read back into the
    // annotations, and a change of them alone is a block of its own.
    void stagesRoundTrip() {
        MethodExtras extras;
        // Inserted as 26 and then 9, expected as 9 and then 26: by number, where a sort by text
        // would reverse them.
        extras.stages[26] = QStringLiteral("Columna nueva C18-0042");
        extras.stages[9] = QStringLiteral("Estándar \"nuevo\"");
        extras.lots[3].id = QStringLiteral("L-3");
        const QByteArray block = "\x1a\r\n"
                                 "{\n"
                                 "    \"evalhist\": 1,\n"
                                 "    \"lots\": {\n"
                                 "        \"3\": {\n"
                                 "            \"id\": \"L-3\"\n"
                                 "        }\n"
                                 "    },\n"
                                 "    \"stages\": {\n"
                                 "        \"9\": \"Est\xc3\xa1ndar \\\"nuevo\\\"\",\n"
                                 "        \"26\": \"Columna nueva C18-0042\"\n"
                                 "    }\n"
                                 "}\r\n";
        QCOMPARE(EncodeExtras(extras), block);
        const MethodExtras read = DecodeExtras(block);
        QVERIFY(read == extras);
        QVERIFY(read.WhyReadOnly().isEmpty());
        const LotAnnotations annotations = read.Annotations();
        QCOMPARE(annotations.stages, extras.stages);
        QVERIFY(annotations.HasStages());
        QVERIFY(!annotations.IsEmpty());

        MethodExtras changed = read;
        LotAnnotations without = annotations;
        // SetAnnotations replaces the stages as a whole: a stage missing from the argument is
        // removed from the extras, not merged with the old ones.
        without.stages.erase(9);
        changed.SetAnnotations(without);
        QCOMPARE(DecodeExtras(EncodeExtras(changed)).stages,
                 (std::map<int, QString>{{26, QStringLiteral("Columna nueva C18-0042")}}));
        without.stages.clear();
        // The identity of lot 3 has to go as well, or "lots" would still need a block. With both
        // gone the encoder writes nothing, not even the version.
        without.ids.clear();
        changed.SetAnnotations(without);
        QCOMPARE(EncodeExtras(changed), QByteArray());
    }

    // A "stages" member this version cannot read is kept as it came, and the limits come from
    // every lot, which every output says.
    void stagesOfAnotherShape_data() {
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("a list") << QByteArray("\x1a\r\n{\"evalhist\": 1, \"stages\": [26]}\r\n");
        QTest::newRow("a number for a reason")
            << QByteArray("\x1a\r\n{\"evalhist\": 1, \"stages\": {\"26\": 3}}\r\n");
        QTest::newRow("a key that is no lot")
            << QByteArray("\x1a\r\n{\"evalhist\": 1, \"stages\": {\"x\": \"A\"}}\r\n");
    }
    void stagesOfAnotherShape() {
        QFETCH(QByteArray, tail);
        const MethodExtras extras = DecodeExtras(tail);
        QVERIFY(extras.unreadable);
        // No stage is taken over from a member that fails to read, so no partial set of stages can
        // act on the limits.
        QVERIFY(extras.stages.empty());
        QCOMPARE(EncodeExtras(extras), tail);
    }
};

// Runs without a GUI application. The generated moc source is included below because the Q_OBJECT
// class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestExtraData)
#include "tst_extradata.moc"
