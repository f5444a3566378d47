// The card lessons teach a child who cannot read by pictures: every card
// shows a drawing or an emoji of its thing, never its caption written out,
// every drawing the cards name is there and loads, and every card's picture
// sits in the middle of the coloured ground it is drawn on.
#include "lessons/cards/card_tables.h"
#include "tools/art/paint.h"
#include "tools/content_gen/all_content.h"
#include "tools/content_gen/pictures.h"

#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace {

// The pictures of one card lesson (the colour lesson has none: its balloons
// are drawn in its background).
struct PictureFamily {
    std::string prefix;  // upper case, as the pictures are named
    bool showsThings;    // a picture of a thing (a flag too), not a symbol or a shape drawn out
    bool onGround;       // drawn on a ground (a flag fills its whole picture)
};

std::vector<PictureFamily> cardFamilies()
{
    std::vector<PictureFamily> families;
    for (const cards::CardFamily* family : cards::PagedCardFamilies()) {
        const bool flag = std::string(family->recipe) == "flag";
        families.push_back({platform::UpperCase(family->prefix), !family->motifIsText, !flag});
    }
    families.push_back({cards::kShipCards.picturePrefix, true, true});
    families.push_back({cards::kShapeCards.picturePrefix, false, true});
    return families;
}

bool inFamily(const std::string& name, const std::string& prefix)
{
    return name.size() == prefix.size() + 3 && name.compare(0, prefix.size(), prefix) == 0;
}

TEST(CardPictures, NoCardShowsAWordInPlaceOfAPicture)
{
    const content::Manifest m = content::collectAll();
    std::vector<std::string> worded;
    int cardsSeen = 0;
    for (const PictureFamily& family : cardFamilies())
        for (const content::Picture& p : m.pictures) {
            if (!family.showsThings || !inFamily(p.name, family.prefix))
                continue;
            ++cardsSeen;
            if (p.drawing.empty() && p.emoji.empty())
                worded.push_back(p.name + " " + p.text);
        }
    // 80 + 30 + 32 + 20 + 30 + 30 + 24 + 30 + 20 + 30 + 80 + 10
    EXPECT_EQ(cardsSeen, 416);
    EXPECT_TRUE(worded.empty()) << worded.size() << " cards show their caption, the first: " << worded.front();
}

TEST(CardPictures, EveryDrawingLoadsAndEveryDrawingFileShowsSomething)
{
    const content::Manifest m = content::collectAll();
    std::set<std::string> named;
    for (const content::Picture& p : m.pictures)
        if (!p.drawing.empty())
            named.insert(p.drawing);
    for (const std::string& drawing : named)
        EXPECT_NO_THROW(art::checkDrawing(drawing)) << drawing;
    const QDir folder(QStringLiteral(QH_SOURCE_DIR "/tools/art/drawings"));
    const QStringList files = folder.entryList({QStringLiteral("*.svg")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files)
        EXPECT_TRUE(named.count(file.chopped(4).toStdString())) << file.toStdString() << " is drawn for no picture";
}

// The same picture with nothing on its ground: the card without its motif,
// or the shape's plain background.
content::Picture groundOnly(const content::Picture& picture)
{
    content::Picture ground = picture;
    ground.emoji.clear();
    ground.drawing.clear();
    if (picture.recipe == "shape") {
        ground.recipe = "solid";
        ground.colour = picture.background ? picture.background : 0xFFFFFF;
    } else {
        ground.recipe = "card";
        ground.text = " ";
    }
    return ground;
}

// The ground: the pixels joined to the middle of the picture through pixels
// of nearly its colour (the card's shine fades in gently; its white rim and
// whatever lies beyond it are cut off sharply).
QRect groundBounds(const QImage& ground)
{
    const QPoint seed(ground.width() / 2, ground.height() / 2);
    const QRgb colour = ground.pixel(seed);
    std::vector<char> seen(static_cast<size_t>(ground.width() * ground.height()), 0);
    std::vector<QPoint> todo = {seed};
    QRect bounds;
    while (!todo.empty()) {
        const QPoint pt = todo.back();
        todo.pop_back();
        if (!ground.rect().contains(pt))
            continue;
        char& mark = seen[static_cast<size_t>(pt.y() * ground.width() + pt.x())];
        if (mark || art::channelDistance(ground.pixel(pt), colour) > 40)
            continue;
        mark = 1;
        bounds |= QRect(pt, QSize(1, 1));
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            todo.push_back(pt + step);
    }
    return bounds;
}

// Three pixels on a 140-pixel card (2 %) is below what a child notices; it
// leaves room for the half pixel a picture is placed to and for the faint
// edges counted on one side and not the other.
constexpr double kCentringSlack = 3.0;

TEST(CardPictures, EveryCardPictureIsCentredOnItsGround)
{
    const content::Manifest m = content::collectAll();
    struct OffCentre {
        std::string what;
        QPointF offset;
    };
    std::vector<OffCentre> off;
    int cardsSeen = 0;
    for (const PictureFamily& family : cardFamilies()) {
        if (!family.onGround)
            continue;
        for (const content::Picture& p : m.pictures) {
            if (!inFamily(p.name, family.prefix))
                continue;
            ++cardsSeen;
            const QImage ground = gen::paint(groundOnly(p));
            const QRect shown = art::differingBounds(gen::paint(p), ground);
            const QRect groundBox = groundBounds(ground);
            ASSERT_FALSE(shown.isEmpty()) << p.name << " shows nothing";
            ASSERT_GT(groundBox.width(), p.width / 2) << p.name << ": its ground is not where expected";
            const QPointF offset = QRectF(shown).center() - QRectF(groundBox).center();
            if (std::abs(offset.x()) > kCentringSlack || std::abs(offset.y()) > kCentringSlack)
                off.push_back(
                    {p.name + " (" + p.text + (p.emoji.empty() ? " " + p.drawing : " " + p.emoji) + ")", offset});
        }
    }
    // 392 pictures of things, 21 symbols, 10 shapes.
    EXPECT_EQ(cardsSeen, 423);
    std::sort(off.begin(), off.end(), [](const OffCentre& a, const OffCentre& b) {
        return std::max(std::abs(a.offset.x()), std::abs(a.offset.y())) >
               std::max(std::abs(b.offset.x()), std::abs(b.offset.y()));
    });
    std::string list;
    for (const OffCentre& o : off) {
        char line[64];
        std::snprintf(line, sizeof line, " right %+.1f, down %+.1f\n", o.offset.x(), o.offset.y());
        list += "  " + o.what + line;
    }
    EXPECT_TRUE(off.empty()) << off.size() << " of " << cardsSeen
                             << " card pictures lie off the middle of their ground:\n"
                             << list;
}

}  // namespace
