#pragma once
// The screen is measured in pixels at its logical dots per inch; forms and settings in twips.

// Twips to device-independent pixels at the primary screen's logical dpi (15 twips a pixel
// at 96 dpi).
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);
