#ifndef _MAPS_H_
#define _MAPS_H_
#endif
