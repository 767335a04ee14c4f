#include <cstdio>

int main()
{
    std::puts("Zazaruzar: alat još nije izgrađen.");
    return 1;
}
