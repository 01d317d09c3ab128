/*
 * Renders each letter from the front and from behind, then the slider, toggle and window pictures,
 * and writes each to the folder as soon as it is made, so a failure part-way leaves the earlier
 * files in place.
 */
#include "PictureFiles.h"
#include "BmpFile.h"
#include "Chart.h"
#include "Handshapes.h"
#include "IcoFile.h"
#include "Icons.h"
#include "Quantize.h"

namespace handgen {

void writePictureFiles(const std::string& folder)
{
    for (int letter = 0; letter < LetterCount; ++letter) {
        const std::string name(1, char('a' + letter));
        for (bool back : {false, true}) {
            const Image picture = chartPicture(letter, back);
            const std::string path = folder + (back ? "/back_" : "/front_") + name + ".bmp";
            // The two pictures with a movement trace are kept in 256 colours.
            if (letter == J || letter == Z)
                writeBmp8(path, quantize256(picture));
            else
                writeBmp24(path, picture);
        }
    }
    writeBmp32(folder + "/toggle.bmp", togglePicture());
    // Both thumbs use only black, white and two greys of the standard palette, so sixteen colours
    // lose nothing.
    writeIcon16Colours(folder + "/slider_thumb.ico", sliderThumbIcon());
    writeIcon16Colours(folder + "/speed_thumb.ico", speedThumbIcon());
    writeBmp32(folder + "/speed_rail.bmp", speedRail());
    writeIcon32(folder + "/window.ico", windowIcon());
}

} // namespace handgen
