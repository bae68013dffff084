// The form designer program (the window comes with the design surface).
int main()
{
    return 0;
}
