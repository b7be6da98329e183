// The PNG decoder the screenshot tests read their files back with.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
