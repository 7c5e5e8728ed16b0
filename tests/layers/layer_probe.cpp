// A file of one layer that names one header: built only by the layer tests, never by the build
// itself. It builds when the header belongs to the layer's own library or to one it links.
#include LAYER_PROBE_HEADER

int main() {
    return 0;
}
