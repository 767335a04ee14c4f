#include <cstdio>

int main()
{
    std::puts("Tovrin: alat još nije izgrađen.");
    return 1;
}
