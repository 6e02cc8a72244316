#include "canvas/pdf_date.h"

#include <optional>

namespace rombalux {

namespace {

// An entry of the cross-reference table: ten digits of offset, a space, five
// of generation, a space, n (in use) or f (free), and a two-byte line end.
constexpr qsizetype kEntryBytes = 20;
const QByteArray kStartKey = "\nstartxref\n";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where `pattern` (each 9 a digit, anything else itself) matches `pdf` at `at`:
// the offset after it, or -1.
qsizetype Matched(const QByteArray& pdf, qsizetype at, const char* pattern) {
    for (; *pattern != '\0'; ++pattern, ++at) {
        if (at < 0 || at >= pdf.size()) return -1;
        if (*pattern == '9' ? !IsDigit(pdf[at]) : pdf[at] != *pattern) return -1;
    }
    return at;
}

// Bytes [begin, end) of a document.
struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// The entry from the line end before its key to its closing parenthesis.
std::optional<Span> CreationDate(const QByteArray& pdf) {
    static const QByteArray key = "\n/CreationDate (D:";
    const qsizetype at = pdf.indexOf(key);
    const qsizetype firstObjectEnd = pdf.indexOf("endobj");
    if (at < 0 || firstObjectEnd < 0 || at > firstObjectEnd) return std::nullopt;
    // YYYYMMDDHHmmSS, then Z or the offset from UTC as +HH'mm' or -HH'mm'.
    const qsizetype time = Matched(pdf, at + key.size(), "99999999999999");
    for (const char* zone : {"Z)", "+99'99')", "-99'99')"})
        if (const qsizetype end = Matched(pdf, time, zone); end >= 0) return Span{at, end};
    return std::nullopt;
}

// The digits of a whole number at `at`, at most ten of them, as many as the
// table gives an offset.
std::optional<Span> NumberAt(const QByteArray& pdf, qsizetype at) {
    if (at < 0) return std::nullopt;
    qsizetype end = at;
    while (end < pdf.size() && end - at < 10 && IsDigit(pdf[end])) ++end;
    if (end == at || (end < pdf.size() && IsDigit(pdf[end]))) return std::nullopt;
    return Span{at, end};
}

qsizetype ValueOf(const QByteArray& pdf, Span number) {
    return pdf.mid(number.begin, number.end - number.begin).toLongLong();
}

// The one cross-reference section Qt writes, of the objects 0 to count - 1.
struct CrossReferences {
    Span start;  // the number after startxref
    qsizetype table = 0;
    qsizetype entries = 0;
    qsizetype count = 0;

    qsizetype Entry(qsizetype object) const { return entries + object * kEntryBytes; }
};

std::optional<CrossReferences> CrossReferencesOf(const QByteArray& pdf) {
    const qsizetype startKey = pdf.lastIndexOf(kStartKey);
    if (startKey < 0) return std::nullopt;
    const std::optional<Span> start = NumberAt(pdf, startKey + kStartKey.size());
    if (!start) return std::nullopt;
    const qsizetype table = ValueOf(pdf, *start);
    const std::optional<Span> count = NumberAt(pdf, Matched(pdf, table, "xref\n0 "));
    if (!count || Matched(pdf, count->end, "\n") < 0) return std::nullopt;
    const CrossReferences xref{*start, table, count->end + 1, ValueOf(pdf, *count)};
    if (xref.Entry(xref.count) > startKey) return std::nullopt;
    for (qsizetype object = 0; object < xref.count; ++object)
        if (Matched(pdf, xref.Entry(object), "9999999999 99999 ") < 0) return std::nullopt;
    return xref;
}

bool InUse(const QByteArray& pdf, const CrossReferences& xref, qsizetype object) {
    return pdf[xref.Entry(object) + 17] == 'n';
}

qsizetype OffsetOf(const QByteArray& pdf, const CrossReferences& xref, qsizetype object) {
    return pdf.mid(xref.Entry(object), 10).toLongLong();
}

// Every object in use begins where the table says, none within `cut`, and the
// table after it: taking `cut` out then moves them all by its length.
bool MovableAround(const QByteArray& pdf, const CrossReferences& xref, Span cut) {
    if (xref.table < cut.end) return false;
    for (qsizetype object = 0; object < xref.count; ++object) {
        if (!InUse(pdf, xref, object)) continue;
        const qsizetype offset = OffsetOf(pdf, xref, object);
        const QByteArray head = QByteArray::number(object) + " 0 obj";
        if (pdf.mid(offset, head.size()) != head || (offset > cut.begin && offset < cut.end)) return false;
    }
    return true;
}

}  // namespace

void RemoveCreationDate(QByteArray& pdf) {
    const std::optional<Span> date = CreationDate(pdf);
    const std::optional<CrossReferences> xref = CrossReferencesOf(pdf);
    if (!date || !xref || !MovableAround(pdf, *xref, *date)) return;
    // In place, a poster's document being large: the entries keep their
    // length, startxref is last but for %%EOF, and the cut comes before all.
    const qsizetype removed = date->end - date->begin;
    for (qsizetype object = 0; object < xref->count; ++object) {
        const qsizetype offset = OffsetOf(pdf, *xref, object);
        if (InUse(pdf, *xref, object) && offset > date->begin)
            pdf.replace(xref->Entry(object), 10, QByteArray::number(offset - removed).rightJustified(10, '0'));
    }
    pdf.replace(xref->start.begin, xref->start.end - xref->start.begin, QByteArray::number(xref->table - removed));
    pdf.remove(date->begin, removed);
}

}  // namespace rombalux
