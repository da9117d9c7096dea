// The tags of the mark-up language, each beside what it draws.
#include "host/gallery.h"

using namespace standin;

// Draws a sheet with one row per sample: its source on the left, made printable by quoted, and its
// result on the right. draw takes the rows in the order of this array, so a new entry needs no
// other change than room in the height of the area. The last sample also needs an image that draw
// registers before its loop.
const char* const kSamples[] = {
    "Net <*font=arialbd.ttf*>profit<*/font*>, <*font=timesi.ttf,size=14*>after tax<*/font*>",
    "<*color=16A34A*>up 4%<*color=1F2937*> and <*bgcolor=FEF08A*>a record",
    "<*width=16*>wide <*size=10,height=16,width=8*>tall",
    "12 m<*font,super*>2<*/font*> of H<*font,sub*>2<*/font*>O, <*underline=1*>frozen",
    "Tea<*advance=12*>2 cups<*advanceto=150*>4.80",
    "up<*yoffset=4*>and<*xoffset=6,yoffset=-4*>down",
    "First line<*br*>Second line",
    "<*block,width=170,halign=right,linespacing=1.3*>Wrapped at 170 pixels and set flush right<*/*>",
    "<*block,maxwidth=130,truncate=1*>A line that is far too long to fit<*/*>",
    "<*block,bgcolor=DBEAFE,edgecolor=3B82F6,margin=8 8 3 3,roundedcorners=8*>In stock<*/*>",
    "<*block,width=90,height=30,halign=center,valign=middle, bgcolor=E5E7EB,raisedeffect=2*>Button<*/*>",
    "Turned <*block,angle=20*>by 20<*/*>",
    "<*img=@circle,size=13,color=3B82F6*> <*img=@star(5),size=17,color=F59E0B*> <*img=@arrow(45),size=15,color=14B8A6*>",
    "<*block,valign=absmiddle*><*img=@/flag*> A picture<*/*>",
};

/// Mark-up that shows the tags of `text` instead of obeying them.
std::string quoted(std::string text) {
    // A tag at index 4 gets the extra character there and moves to 5, so the search resumes at 7,
    // past its opening. Resuming at 4 or 5 would find the same tag again without end.
    for (auto at = text.find("<*"); at != text.npos; at = text.find("<*", at + 3)) text.insert(at, "<");
    return text;
}

Value draw(Host& host) {
    const Value area = host.create("QlpDrawAreaXRV");
    area.call("setSize", 790, 660);
    area.call("text", "Mark-up", "arialbd.ttf", 14, 20, 16, 0x1F2937);

    const Value flag = host.create("QlpDrawAreaXRV");
    flag.call("setSize", 33, 21, 0x0F766E);
    flag.call("circle", 16, 10, 6, 6, 0xFBBF24, 0xFBBF24);
    // The last sample refers to this image by the name given here.
    area.call("setResource", "flag", flag);

    // Fourteen rows of 42 start at 52, so the last begins at 598 and ends at 640, within 660.
    int y = 52;
    for (const char* sample : kSamples) {
        area.call("hline", 20, 770, y, 0xE5E7EB);
        // The wrapper stays outside quoted, so it is obeyed and keeps the source left of the
        // samples: 20 + 520 = 540, against 580.
        const std::string source = "<*block,maxwidth=520*>" + quoted(sample);
        area.call("text", source, "cour.ttf", 8.5, 20, y + 8, 0x475569);
        area.call("text", sample, "", 10).call("draw", 580, y + 21, 0x1F2937, host.constant("kLeft"));
        y += 42;
    }
    return area;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}
