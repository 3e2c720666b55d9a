#include <stdio.h>
#include <stdlib.h>
#include <vu.h>

int main(void)
{
	vu_esetenv("TZ", "UTC", 1);     /* returns only if TZ is set */
	vu_esetenv("LANG", "C", 0);     /* keeps LANG if it was set */
	printf("TZ=%s\n", getenv("TZ"));
	fflush(stdout);                 /* before the failure line on stderr */
	vu_esetenv("A=B", "x", 1);      /* ends the process: status 1 */
	return 0;
}
