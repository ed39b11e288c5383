// A scheme file as the program reads it: both readers, the editor's normalisation and writer
// (what it writes reads back the same), and the status of every weekday at the times the input
// ends with.
#include "fuzz_support.h"

#include "core/common/schedule_arrays.h"
#include "core/common/text_file.h"
#include "core/schedule/scheme_file.h"
#include "core/schedule/status_engine.h"

#include <QTime>

namespace {

void checkStatus(const Zvon &zvon, int weekday, QTime now, int nulUr)
{
    const StatusResult result = evaluateStatus(
        { zvon, weekday, now, nulUr, QStringLiteral("after"), QStringLiteral("before") });
    FUZZ_CHECK(result.status >= StatusNone && result.status <= StatusLessonsOver);
    FUZZ_CHECK(!result.scheduleError || result.status == StatusNone);
    if (result.status != StatusNone)
        FUZZ_CHECK(result.row >= 1 && result.row <= kLessonRows);
    if (result.status == StatusLesson || result.status == StatusBreak)
        FUZZ_CHECK(result.stopObnovSpis.has_value() && !result.secondLine.isEmpty());
}

// Seconds of the day taken from the input's last bytes, so the fuzzer can steer the clock.
QTime timeFromTail(const QByteArray &input, int offset)
{
    if (input.size() < offset + 3)
        return QTime(8, 0);
    const auto byte = [&](int i) { return uchar(input.at(input.size() - offset - i)); };
    const int seconds = (byte(1) | byte(2) << 8 | byte(3) << 16) % 86400;
    return QTime(0, 0).addSecs(seconds);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = linesReadFromFile(input, kLessonRows);
    FUZZ_CHECK(lines.size() <= kLessonRows);

    Shema shema = shemaFromSchemeLines(lines);
    normaliseShema(shema);
    const QStringList written = schemeFileLines(shema);
    FUZZ_CHECK(written.size() == kLessonRows);
    const QString path = fuzzFolder() + QStringLiteral("/written.ini");
    TextFile::writeLines(path, written);
    const QStringList readBack = TextFile::readLines(path, kLessonRows);
    FUZZ_CHECK(readBack == written);
    Shema again = shemaFromSchemeLines(readBack);
    normaliseShema(again);
    FUZZ_CHECK(again == shema);

    const Zvon zvon = zvonFromSchemeLines(lines);
    const QList<QTime> times { QTime(0, 0), QTime(7, 59, 59), QTime(12, 0), QTime(23, 59, 59),
                               timeFromTail(input, 0), timeFromTail(input, 3) };
    for (int weekday = 1; weekday <= kWeekdays; ++weekday) {
        for (const QTime &now : times) {
            checkStatus(zvon, weekday, now, 0);
            checkStatus(zvon, weekday, now, 1);
        }
    }
    return 0;
}
