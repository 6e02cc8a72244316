#pragma once
// What must hold of the main window between any two user actions, whatever the
// user did: the vector list and the number of vectors, the three edit fields
// once the program has taken their values, the picture on the paint box, and
// the message boxes it showed. Also counts what a run met, to show that it
// reached the plots and the reports it was meant to reach.

#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <bitset>
#include <cstdint>
#include <vector>

#include "tests/app/form_fixture.h"

namespace rombalux {

class TForm1;

class WindowWatch : public QObject {
public:
    explicit WindowWatch(TForm1& form);

    // The rules that do not hold now; `boxes` are those shown since the last look.
    QStringList Broken(const std::vector<SeenBox>& boxes);
    QString Summary() const;

private:
    QStringList BrokenList() const;
    QStringList BrokenFields() const;
    QStringList BrokenPicture() const;
    QStringList BrokenBoxes(const std::vector<SeenBox>& boxes);
    bool Left(const QWidget* field) const;

    TForm1& form_;
    // The fields that have had the focus: their start-up texts are the designer's.
    QSet<const QWidget*> entered_;
    // A plot read the scale factor and nobody has typed into it since.
    bool scaleTaken_ = false;

    struct Tally {
        int plots = 0;
        int pictures = 0;
        int invalidStar = 0;
        int conversionErrors = 0;
        QMap<QString, int> faults;  // by message
        int about = 0;
        std::bitset<21> vectorCounts;
    } tally_;
    std::uint64_t lastPicture_ = 0;
};

}  // namespace rombalux
